#pragma once
// The one component of every enemy projectile. A shooter overwrites it whole when it fires.
#include <type_traits>

#include "engine/math/Math.h"

struct EnemyStraightBulletProperties {
  // A lifetime of exactly this marks a persistent blade: carried by its owner, never aged or
  // destroyed by the projectile systems, hurting once per damage window.
  static constexpr float PERSISTENT = -1.0f;

  float damage = 0.0f;
  float lifeTime = 0.0f;  // seconds of flight left
  float speed = 0.0f;     // units per second
  float3 direction{0.0f};  // unit vector or zero

  bool IsPersistent() const { return lifeTime == PERSISTENT; }
};

static_assert(std::is_trivially_copyable_v<EnemyStraightBulletProperties>);
