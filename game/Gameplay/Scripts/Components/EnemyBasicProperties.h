#pragma once
// What makes a unit a basic enemy: its kind, its hit and the ranged kind's shot, the orb it drops,
// and the timers of its attack, facing and death. Plain value, written by its own job.
#include <type_traits>

#include "Gameplay/Scripts/Components/BasicEnemyType.h"
#include "engine/ecs/Entity.h"

struct EnemyBasicProperties {
  BasicEnemyType enemyType = BasicEnemyType::Potato;
  float damage = 0.0f;       // contact damage and shot damage; scaled by the chapter at initialisation
  float attackRange = 0.0f;  // units
  float attackDelay = 0.0f;  // seconds between attacks of the ranged kind
  ecs::Entity bullet;        // template of the ranged kind's shot
  float lifeTime = 0.0f;     // seconds; copied into each shot
  float bulletSpeed = 0.0f;  // units per second; copied into each shot
  float expDrop = 0.0f;      // experience of the dropped orb
  // Run-time state from here on; baked 0 and false.
  float countAttackTime = 0.0f;  // reload left
  float countStandTime = 0.0f;   // standing left after an attack starts
  float countRotate = 0.0f;      // time before the facing may change again
  bool isInit = false;           // chapter applied; cleared when the death is first handled
  // The destruction and the kill are recorded but not yet played back: a frame with several
  // fixed steps runs the dying step again before the end-of-frame playback, and must not count
  // the kill twice.
  bool isDestroyRecorded = false;

  template <class F>
  void ForEachEntity(F&& fn) {
    fn(bullet);
  }
};

static_assert(std::is_trivially_copyable_v<EnemyBasicProperties>);
