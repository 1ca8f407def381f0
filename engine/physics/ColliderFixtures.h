#pragma once
// Turns a PhysicsCollider at a uniform scale into fixtures of one Box2D body. Fixtures carry
// no density (mass comes from PhysicsMass) and, as user data, the entity index, through which
// the filter and the events find the collider's entity.
#include <cstdint>

#include "engine/physics/PhysicsCollider.h"

class b2Body;

namespace physics {

// A scale of 0 (or a shape scaled to nothing) makes no fixture: the collider meets nothing.
void CreateColliderFixtures(b2Body& body, const PhysicsCollider& collider, float scale, uint32_t entityIndex);
void DestroyFixtures(b2Body& body);

}  // namespace physics
