#pragma once
// The view over the game-control entity: its transform (the centre of every spawn, kept on the
// player), its properties and both counters. Pointers into the world: valid until the next
// structural change.
#include "Gameplay/Scripts/Components/CountEnemyDead.h"
#include "Gameplay/Scripts/Components/CountExpInMap.h"
#include "Gameplay/Scripts/Components/GameControlProperties.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"

struct GameControlAspect {
  static constexpr float ENEMY_SPAWN_MIN_DISTANCE = 20.0f;
  static constexpr float ENEMY_SPAWN_MAX_DISTANCE = 25.0f;

  ecs::Entity Entity;
  ecs::LocalTransform* transform = nullptr;
  GameControlProperties* properties = nullptr;
  CountEnemyDead* countEnemyDead = nullptr;
  CountExpInMap* countExpInMap = nullptr;

  // Throws unless exactly one game-control entity exists.
  static GameControlAspect Find(ecs::World& world);

  float& countGameTime() const { return properties->countGameTime; }

  // One basic enemy from `enemyTemplate` on the ring 20 to 25 units around this entity (times the
  // crowd spread), stamped with the stored chapter.
  void SpawnEnemy(ecs::CommandBuffer& ecb, ecs::Entity enemyTemplate) const;
};

// The chapter reached, as stored; kept within [0, EnemyBuffTag::MAX_CHAPTER].
int32_t StoredChapter();
