#pragma once
// The spiral caster that also carries a spinning ring of blades.
#include <cstdint>

#include "engine/ecs/Entity.h"

struct Boss3Properties {
  float damage = 0.0f;           // contact, shot and blade damage
  ecs::Entity bullet;            // shot template
  ecs::Entity kniveHolder;       // ring holder template
  ecs::Entity knive;             // blade template
  float countAttackTime = 0.0f;  // seconds to the next shot
  float countStandTime = 0.0f;   // walk left, seconds
  int32_t countProjectile = 0;   // index of the next shot of the spiral
  float countRotate = 0.0f;      // seconds before the boss may turn again
  bool isInit = false;           // set while alive; cleared when dying starts

  template <class F>
  void ForEachEntity(F&& fn) {
    for (ecs::Entity* e : {&bullet, &kniveHolder, &knive}) fn(*e);
  }
};
