/*
 * Places colliders around the origin, runs one frame, and checks which entities a circle query on
 * the physics world returns, in which order, under several filters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/physics/PhysicsScene.h"

using ecs::Entity;
using physics::CollisionFilter;
using physics::PhysicsBodyKind;
using physics::PhysicsCollider;

namespace {

constexpr uint32_t L1 = 1u << 1;
constexpr uint32_t L2 = 1u << 2;
constexpr uint32_t L3 = 1u << 3;

// The group index stays 0, which leaves the decision to the two masks.
PhysicsCollider WithFilter(PhysicsCollider collider, uint32_t belongsTo, uint32_t collidesWith) {
  collider.filter = CollisionFilter{belongsTo, collidesWith, 0};
  return collider;
}

}  // namespace

TEST(OverlapCircleTest, FindsEveryColliderTheCircleTouchesTriggersIncludedByIndex) {
  PhysicsScene scene;
  // Made out of spatial order, so the result's order is the index order and not Box2D's.
  const Entity trigger =
      scene.Add(PhysicsBodyKind::Kinematic, float2(0.0f, 1.3f), WithFilter(TriggerCircle(0.5f), L2, L2));
  // The left edge is at 1.4 - 0.5 = 0.9, just inside the query radius of 1; the trigger reaches
  // down to 1.3 - 0.5 = 0.8.
  const Entity box = scene.Add(PhysicsBodyKind::Static, float2(1.4f, 0.0f),
                               WithFilter(PhysicsCollider::Box(float2(0.5f, 0.5f)), L1, L2));
  ASSERT_TRUE(scene.world.RemoveComponent<PhysicsBodyKind>(box));  // a collider alone is static
  const Entity enemy = scene.Dynamic(float2(0.0f, 0.0f), WithFilter(SolidCircle(0.3f), L1, L3));
  // Its bounds meet the circle's, its shape does not.
  scene.Add(PhysicsBodyKind::Static, float2(1.2f, 1.2f), PhysicsCollider::Circle(0.4f));
  scene.Add(PhysicsBodyKind::Static, float2(10.0f, 0.0f), PhysicsCollider::Circle(0.4f));
  // This one and the prefab sit at the centre of the query, so only their Disabled and Prefab
  // components can keep them out of the result.
  const Entity disabled = scene.Add(PhysicsBodyKind::Static, float2(0.0f), PhysicsCollider::Circle(0.4f));
  ASSERT_TRUE(scene.world.AddComponent<ecs::Disabled>(disabled));
  const Entity prefab = scene.Add(PhysicsBodyKind::Static, float2(0.0f), PhysicsCollider::Circle(0.4f));
  ASSERT_TRUE(scene.world.AddComponent<ecs::Prefab>(prefab));
  scene.Frame();

  struct Case {
    const char* name;
    CollisionFilter filter;
    std::vector<Entity> hits;
  };
  // A hit needs both sides to agree. With {L3, L1} the enemy passes, being on L1 and colliding
  // with L3, while the box is on L1 too but collides only with L2.
  const Case cases[] = {
      {"every layer", {}, {trigger, box, enemy}},
      {"on layer 3, meeting layer 1", {L3, L1, 0}, {enemy}},
      {"on layer 2, meeting every layer", {L2, ~0u, 0}, {trigger, box}},
      {"meeting no layer", {~0u, 0, 0}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(scene.physics.Simulation().OverlapCircle(float2(0.0f), 1.0f, c.filter), c.hits) << c.name;
  }
  EXPECT_TRUE(scene.physics.Simulation().OverlapCircle(float2(5.0f, 5.0f), 1.0f).empty());
}
