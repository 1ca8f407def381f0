#pragma once
// One tomato in flight: its damage fixed at the throw, flight time left, blast radius (also the
// blast effect's scale), speed, blast template and unit direction (or zero).
#include <type_traits>

#include "engine/ecs/Entity.h"
#include "engine/math/Math.h"

struct TomatoBombProperties {
  float damage = 0.0f;
  float lifeTime = 0.0f;
  float explosionRange = 0.0f;
  float speed = 0.0f;
  ecs::Entity explosionEffect;
  float3 direction{0.0f};

  template <class F>
  void ForEachEntity(F&& fn) {
    fn(explosionEffect);
  }

  friend bool operator==(const TomatoBombProperties&, const TomatoBombProperties&) = default;
};

static_assert(std::is_trivially_copyable_v<TomatoBombProperties>);
