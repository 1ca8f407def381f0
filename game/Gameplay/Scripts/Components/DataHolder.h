#pragma once
// Templates of the ten basic enemy kinds (in BasicEnemyType order) and the six weapons.
// Managed: read on the main thread only.
#include <cstdint>

#include "engine/ecs/Entity.h"

struct DataHolder {
  ecs::Entity Potato;
  ecs::Entity LavaMonster;
  ecs::Entity Chit;
  ecs::Entity Slime;
  ecs::Entity Wolf;
  ecs::Entity Bee;
  ecs::Entity Snail;
  ecs::Entity Ghost;
  ecs::Entity Bat;
  ecs::Entity FireBat;

  ecs::Entity KniveSkill;
  ecs::Entity TomatoSkill;
  ecs::Entity LeafSkill;
  ecs::Entity BananaSkill;
  ecs::Entity ForceSkill;
  ecs::Entity CornSkill;

  // The template of a kind by its index; Null for an index outside the ten kinds.
  ecs::Entity EnemyTemplate(int32_t enemyIndex) const;

  template <class F>
  void ForEachEntity(F&& fn) {
    for (ecs::Entity* e : {&Potato, &LavaMonster, &Chit, &Slime, &Wolf, &Bee, &Snail, &Ghost, &Bat, &FireBat,
                           &KniveSkill, &TomatoSkill, &LeafSkill, &BananaSkill, &ForceSkill, &CornSkill}) {
      fn(*e);
    }
  }
};
