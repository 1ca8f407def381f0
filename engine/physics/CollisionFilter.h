#pragma once
// Which layers a collider sits on and which it meets. Two colliders meet when each one's
// belongsTo shares a bit with the other's collidesWith; two colliders of the same non-zero
// groupIndex always meet when it is positive and never when it is negative.
#include <cstdint>

namespace physics {

struct CollisionFilter {
  uint32_t belongsTo = ~0u;
  uint32_t collidesWith = ~0u;
  int32_t groupIndex = 0;

  friend constexpr bool operator==(const CollisionFilter&, const CollisionFilter&) = default;
};

inline bool CanCollide(const CollisionFilter& a, const CollisionFilter& b) {
  if (a.groupIndex != 0 && a.groupIndex == b.groupIndex) return a.groupIndex > 0;
  return (a.belongsTo & b.collidesWith) != 0 && (b.belongsTo & a.collidesWith) != 0;
}

}  // namespace physics
