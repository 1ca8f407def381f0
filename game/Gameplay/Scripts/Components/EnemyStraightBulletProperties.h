#pragma once
// Every enemy projectile: a shot flies along `direction` until its lifetime runs out; a lifetime
// of exactly -1 marks a persistent blade that is carried by its owner and never expires.
#include "engine/math/Math.h"

struct EnemyStraightBulletProperties {
  float damage = 0.0f;
  float lifeTime = 0.0f;  // seconds of flight left
  float speed = 0.0f;     // units per second
  float3 direction{0.0f};
};
