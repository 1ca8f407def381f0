#pragma once
// Registers the bakers of "PhysicsShape" (a PhysicsCollider) and "PhysicsBody" (PhysicsBodyKind;
// dynamic bodies also get PhysicsVelocity, PhysicsMass and PhysicsDamping). The inertia of a
// dynamic body follows from its mass and shape, whichever of the two keys comes first.
namespace physics {

void RegisterPhysicsBakers();

}  // namespace physics
