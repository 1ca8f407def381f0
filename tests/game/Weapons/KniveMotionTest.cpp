// The blade job: each fixed step a blade eases toward its phase's place, size and rotation.
#include <gtest/gtest.h>

#include <cmath>

#include "Gameplay/Scripts/Systems/Skill/KniveJob.h"
#include "tests/game/Weapons/KniveWorld.h"

namespace {

constexpr float STEP = ecs::World::FIXED_DELTA;

// Owns the two components by value and hands the job pointers to them, so the motion runs without
// a world or a holder.
struct Blade {
  // Position, scale and all four rotation parts start at zero, so the first step's result is just
  // target times rate times step.
  ecs::LocalTransform transform{float3(0.0f), math::Quaternion(0.0f, 0.0f, 0.0f, 0.0f), 0.0f};
  KniveProperties knive{10.0f, 1.5f, float3(0.0f, 1.0f, 0.0f), math::RotateZ(-glm::half_pi<float>()), true};

  void Steps(int count) {
    for (int i = 0; i < count; ++i) KniveJob{STEP}.Execute(KniveAspect{ecs::Entity{}, &transform, &knive}, 0);
  }
};

TEST(KniveMotionTest, ABladeOutEasesFromTheCentreToItsSlotSizeAndRotationAtItsOwnRates) {
  Blade blade;
  blade.Steps(1);
  // The three rates show here separately: 4 for position, 6 for scale, 5 for rotation.
  EXPECT_EQ(blade.transform.position.y, 1.0f * 4.0f * STEP);
  EXPECT_EQ(blade.transform.scale, 1.5f * 6.0f * STEP);
  EXPECT_EQ(blade.transform.rotation.z, blade.knive.rotate.z * 5.0f * STEP);
  EXPECT_EQ(blade.transform.rotation.w, blade.knive.rotate.w * 5.0f * STEP);

  // Easing closes a share of the remaining gap each step, so the end values are compared within a
  // margin.
  blade.Steps(600);
  EXPECT_NEAR(blade.transform.position.y, 1.0f, 1e-4f);
  EXPECT_NEAR(blade.transform.scale, 1.5f, 1e-4f);
  EXPECT_NEAR(blade.transform.rotation.z, blade.knive.rotate.z, 1e-4f);
  EXPECT_NEAR(blade.transform.rotation.w, blade.knive.rotate.w, 1e-4f);
}

TEST(KniveMotionTest, ABladeInGoesBackToTheCentreAtScaleZeroAndKeepsTurningToItsRotation) {
  Blade blade;
  // Starts out at its slot and full size but unturned, so the rotation still has a way to go while
  // position and scale shrink to zero.
  blade.transform = ecs::LocalTransform{float3(0.0f, 1.0f, 0.0f), math::IdentityRotation(), 1.5f};
  blade.knive.isActive = false;
  blade.Steps(600);
  EXPECT_NEAR(glm::length(blade.transform.position), 0.0f, 1e-4f);
  EXPECT_NEAR(blade.transform.scale, 0.0f, 1e-4f);
  EXPECT_NEAR(blade.transform.rotation.z, blade.knive.rotate.z, 1e-4f);
}

}  // namespace
