#pragma once
// One rocket coming down: its damage fixed at the shot, blast radius (also the blast effect's
// scale), blast template and the point it flies to and explodes at.
#include <type_traits>

#include "engine/ecs/Entity.h"
#include "engine/math/Math.h"

struct CornRocketProperties {
  float damage = 0.0f;
  float explosionRange = 0.0f;
  ecs::Entity explosionEffect;
  float3 target{0.0f};

  template <class F>
  void ForEachEntity(F&& fn) {
    fn(explosionEffect);
  }

  friend bool operator==(const CornRocketProperties&, const CornRocketProperties&) = default;
};

static_assert(std::is_trivially_copyable_v<CornRocketProperties>);
