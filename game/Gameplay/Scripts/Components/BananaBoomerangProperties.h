#pragma once
// One boomerang: its damage fixed at the throw, the outward flight time left (at or below 0 it is
// on its way back), its speed and the unit direction of the outward leg (or zero).
#include <type_traits>

#include "engine/math/Math.h"

struct BananaBoomerangProperties {
  float damage = 0.0f;
  float lifeTime = 0.0f;
  float speed = 0.0f;
  float3 direction{0.0f};

  friend bool operator==(const BananaBoomerangProperties&, const BananaBoomerangProperties&) = default;
};

static_assert(std::is_trivially_copyable_v<BananaBoomerangProperties>);
