#pragma once
// The shape an entity presents to physics, in the entity's local space (scaled by its world
// uniform scale), what it meets, and what meeting does.
#include <cstdint>

#include "engine/math/Math.h"
#include "engine/physics/CollisionFilter.h"

namespace physics {

enum class ColliderShape : uint8_t { Circle, Box, Capsule };

enum class ColliderResponse : uint8_t {
  Collide,                      // pushes apart, reports nothing
  CollideRaiseCollisionEvents,  // pushes apart and reports each touching pair
  RaiseTriggerEvents,           // passes through and reports each overlapping pair
};

struct PhysicsCollider {
  ColliderShape shape = ColliderShape::Circle;
  float radius = 0.5f;             // circle; the capsule's caps
  float2 halfExtents{0.5f, 0.5f};  // box
  float halfLength = 0.0f;         // capsule: half the distance between its cap centres, along local Y
  float2 offset{0.0f, 0.0f};
  CollisionFilter filter;
  ColliderResponse response = ColliderResponse::Collide;
  // The layers whose touching a collider raising collision events reports; the others it only
  // pushes. A pair is reported when either side asks for the other's layer.
  uint32_t raiseEventsWith = ~0u;

  static PhysicsCollider Circle(float radius, ColliderResponse response = ColliderResponse::Collide) {
    PhysicsCollider c;
    c.radius = radius;
    c.response = response;
    return c;
  }
  static PhysicsCollider Box(float2 halfExtents, ColliderResponse response = ColliderResponse::Collide) {
    PhysicsCollider c;
    c.shape = ColliderShape::Box;
    c.halfExtents = halfExtents;
    c.response = response;
    return c;
  }
  static PhysicsCollider Capsule(float radius, float halfLength, ColliderResponse response = ColliderResponse::Collide) {
    PhysicsCollider c;
    c.shape = ColliderShape::Capsule;
    c.radius = radius;
    c.halfLength = halfLength;
    c.response = response;
    return c;
  }

  bool IsTrigger() const { return response == ColliderResponse::RaiseTriggerEvents; }
  bool RaisesCollisionEvents() const { return response == ColliderResponse::CollideRaiseCollisionEvents; }
  bool RaisesCollisionEventsWith(const PhysicsCollider& other) const {
    return RaisesCollisionEvents() && (raiseEventsWith & other.filter.belongsTo) != 0;
  }

  friend bool operator==(const PhysicsCollider&, const PhysicsCollider&) = default;
};

}  // namespace physics
