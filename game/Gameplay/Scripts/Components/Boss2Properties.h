#pragma once
// The spiral caster: walks, then stands and fires a spiral of straight shots.
#include <cstdint>

#include "engine/ecs/Entity.h"

struct Boss2Properties {
  float damage = 0.0f;           // contact and shot damage
  ecs::Entity bullet;            // shot template
  float countAttackTime = 0.0f;  // seconds to the next shot
  float countStandTime = 0.0f;   // walk left, seconds
  int32_t countProjectile = 0;   // index of the next shot of the spiral
  float countRotate = 0.0f;      // seconds before the boss may turn again
  bool isInit = false;           // set while alive; cleared when dying starts

  template <class F>
  void ForEachEntity(F&& fn) {
    fn(bullet);
  }
};
