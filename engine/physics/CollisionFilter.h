#pragma once
// Which layers a collider sits on and which it meets. Two colliders meet when each one's
// belongsTo shares a bit with the other's collidesWith; groupIndex 0 means no group override.
#include <cstdint>

namespace physics {

struct CollisionFilter {
  uint32_t belongsTo;
  uint32_t collidesWith;
  int32_t groupIndex;

  friend constexpr bool operator==(const CollisionFilter&, const CollisionFilter&) = default;
};

}  // namespace physics
