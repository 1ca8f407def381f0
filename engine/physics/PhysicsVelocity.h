#pragma once
// A body's velocity: linear in the XY plane (z is kept, never simulated) and angular about Z.
#include "engine/math/Math.h"
#include "engine/physics/PhysicsMass.h"

namespace physics {

struct PhysicsVelocity {
  float3 linear{0.0f};
  float3 angular{0.0f};  // only z is used
};

// An instant push: the velocity changes by impulse x inverse mass. Safe from jobs on the
// job's own entity.
inline void ApplyLinearImpulse(PhysicsVelocity& velocity, const PhysicsMass& mass, float3 impulse) {
  velocity.linear += impulse * mass.inverseMass;
}

}  // namespace physics
