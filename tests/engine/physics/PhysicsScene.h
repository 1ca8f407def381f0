/*
 * Gives a physics test its own ECS world with the physics step added as a system. Entities are
 * built with the components their body kind needs, Frame then advances the world in whole fixed
 * steps, and the accessors give references for reading results or changing a body before the next
 * frame. Events are read from the step system itself.
 */
#pragma once
// A small world with the physics step, and shorthands for placing bodies in it.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/ecs/Query.h"
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"
#include "engine/physics/PhysicsBodyKind.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsDamping.h"
#include "engine/physics/PhysicsMass.h"
#include "engine/physics/PhysicsStepSystem.h"
#include "engine/physics/PhysicsVelocity.h"

class PhysicsScene {
 public:
  static constexpr float STEP = ecs::World::FIXED_DELTA;

  PhysicsScene() : world("physics test"), physics(world.AddSystem<physics::PhysicsStepSystem>()) {}

  // Places the body at z = 0. Only dynamic bodies get velocity, mass and damping, so Velocity is
  // meant for those unless a test adds the component itself. A failed add is reported in the
  // running test but does not stop it.
  ecs::Entity Add(physics::PhysicsBodyKind kind, float2 position, const physics::PhysicsCollider& collider) {
    const ecs::Entity e = world.CreateEntity();
    EXPECT_TRUE(world.AddComponent(e, ecs::LocalTransform::FromPosition(float3(position, 0.0f))));
    EXPECT_TRUE(world.AddComponent(e, collider));
    EXPECT_TRUE(world.AddComponent(e, kind));
    if (kind == physics::PhysicsBodyKind::Dynamic) {
      EXPECT_TRUE(world.AddComponent(e, physics::PhysicsVelocity{}));
      EXPECT_TRUE(world.AddComponent(e, physics::PhysicsMass{}));
      EXPECT_TRUE(world.AddComponent(e, physics::PhysicsDamping{}));
    }
    return e;
  }
  ecs::Entity Dynamic(float2 position, const physics::PhysicsCollider& collider) {
    return Add(physics::PhysicsBodyKind::Dynamic, position, collider);
  }

  // One frame that holds exactly `steps` fixed steps.
  void Frame(int steps = 1) { world.Update(static_cast<float>(steps) * STEP); }

  ecs::LocalTransform& Transform(ecs::Entity e) { return world.GetComponent<ecs::LocalTransform>(e); }
  physics::PhysicsVelocity& Velocity(ecs::Entity e) { return world.GetComponent<physics::PhysicsVelocity>(e); }

  const std::vector<physics::PhysicsEvent>& Triggers() const { return physics.TriggerEvents(); }
  const std::vector<physics::PhysicsEvent>& Collisions() const { return physics.CollisionEvents(); }

  // Must stay declared before the physics reference: members are initialised in declaration order,
  // and the reference comes from a call on this world.
  ecs::World world;
  physics::PhysicsStepSystem& physics;
};

inline physics::PhysicsEvent Pair(ecs::Entity a, ecs::Entity b) { return physics::PhysicsEvent{a, b}; }

// Differs from SolidCircle only in the collider response, which decides whether a touch is looked
// for in Triggers or in Collisions.
inline physics::PhysicsCollider TriggerCircle(float radius) {
  return physics::PhysicsCollider::Circle(radius, physics::ColliderResponse::RaiseTriggerEvents);
}
inline physics::PhysicsCollider SolidCircle(float radius) {
  return physics::PhysicsCollider::Circle(radius, physics::ColliderResponse::CollideRaiseCollisionEvents);
}

namespace physics {
// Has to live in the event's own namespace, where GoogleTest finds it by argument-dependent
// lookup; a failed comparison then prints index pairs such as (3, 7).
inline void PrintTo(const PhysicsEvent& e, std::ostream* os) {
  *os << "(" << e.entityA.index << ", " << e.entityB.index << ")";
}
}  // namespace physics
