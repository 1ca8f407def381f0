#pragma once
// Mass properties of a dynamic body as inverses, so that zero means "infinitely heavy": a zero
// inverse inertia (its z, the only axis used) locks the body's rotation.
#include "engine/math/Math.h"

namespace physics {

struct PhysicsMass {
  float inverseMass = 1.0f;
  float3 inverseInertia{0.0f, 0.0f, 1.0f};

  bool IsRotationLocked() const { return inverseInertia.z == 0.0f; }

  friend bool operator==(const PhysicsMass&, const PhysicsMass&) = default;
};

}  // namespace physics
