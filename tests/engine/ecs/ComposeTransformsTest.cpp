/*
 * Checks that ComposeTransforms builds each entity's LocalToWorld matrix from its LocalTransform
 * and those of its ancestors. Each test sets up a small hierarchy, runs the pass by hand, and
 * compares transformed points with positions worked out on paper.
 */
#include "engine/ecs/ComposeTransforms.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

using ecs::Entity;
using ecs::LocalTransform;
using ecs::LocalToWorld;
using ecs::World;

namespace {

// Compares with a tolerance because sines and cosines of right angles are not exact in float.
void ExpectNear(float3 actual, float3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// Uses w = 1 so that the matrix's translation applies to the point.
float3 Apply(const float4x4& m, float3 p) { return float3(m * float4(p, 1.0f)); }

}  // namespace

TEST(ComposeTransformsTest, ChildIsPlacedByParentTimesItsOwnTransform) {
  World world("test");
  const Entity parent = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent(parent, LocalTransform{float3(10, 0, 0), math::RotateZ(glm::radians(90.0f)), 2.0f}));
  const Entity child = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent(child, LocalTransform::FromPosition(float3(1, 0, 0))));
  const Entity grandchild = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent(grandchild, LocalTransform::FromPosition(float3(0, 1, 0))));
  EXPECT_TRUE(world.SetParent(child, parent));
  EXPECT_TRUE(world.SetParent(grandchild, child));

  ecs::ComposeTransforms(world);

  ExpectNear(world.GetComponent<LocalToWorld>(parent).Position(), float3(10, 0, 0));
  // The child's (1,0,0) is doubled and turned 90 degrees into (0,2,0), then moved by (10,0,0). The
  // grandchild inherits the same turn and scale, so its (0,1,0) becomes (-2,0,0) and lands at
  // (8,2,0).
  ExpectNear(world.GetComponent<LocalToWorld>(child).Position(), float3(10, 2, 0));
  ExpectNear(world.GetComponent<LocalToWorld>(grandchild).Position(), float3(8, 2, 0));
  // Mirroring by a half turn about Y flips X.
  world.GetComponent<LocalTransform>(parent) = LocalTransform{float3(0), math::FacingLeft(), 1.0f};
  ecs::ComposeTransforms(world);
  ExpectNear(world.GetComponent<LocalToWorld>(child).Position(), float3(-1, 0, 0));
}

TEST(ComposeTransformsTest, ZeroRotationIsIdentityAndZeroScaleCollapses) {
  World world("test");
  const Entity parent = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent(parent, LocalTransform::FromPosition(float3(3, 4, 0))));
  const Entity effect = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent(effect, LocalTransform{float3(0), math::Quaternion(0, 0, 0, 0), 2.0f}));
  EXPECT_TRUE(world.SetParent(effect, parent));
  const Entity hidden = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent(hidden, LocalTransform{float3(5, 0, 0), math::Quaternion(0, 0, 0, 0), 0.0f}));

  ecs::ComposeTransforms(world);

  const float4x4& m = world.GetComponent<LocalToWorld>(effect).value;
  // An all-zero quaternion has to act as no rotation: (1,0,0) times scale 2 plus the parent's
  // (3,4,0) gives (5,4,0).
  ExpectNear(Apply(m, float3(1, 0, 0)), float3(5, 4, 0));
  // Scale 0 must stay 0 and not be taken as unset, so every point falls onto the entity's
  // position.
  ExpectNear(Apply(world.GetComponent<LocalToWorld>(hidden).value, float3(7, 7, 7)), float3(5, 0, 0));
}
