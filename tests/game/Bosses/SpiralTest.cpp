/*
 * Checks the walk and fire cycle that two boss kinds share, by running the same typed tests on
 * each. One test follows a table of step numbers and compares shots fired and speed; the other
 * examines the twenty shots of a full spiral. Physics stays held, so the boss's velocity can be
 * read while its position, and that of its shots, does not change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/game/Bosses/BossWorld.h"

namespace {

// Declared without a general definition, so a type added to Casters needs its own specialisation
// or the test program will not link.
template <class TProperties>
ecs::Entity CasterTemplate(BossWorld& world);
template <>
ecs::Entity CasterTemplate<Boss2Properties>(BossWorld& world) {
  return world.Boss2Template();
}
template <>
ecs::Entity CasterTemplate<Boss3Properties>(BossWorld& world) {
  return world.Boss3Template();
}

template <class TProperties>
class SpiralTest : public testing::Test {
 protected:
  float3 Velocity() { return world.Get<physics::PhysicsVelocity>(boss).linear; }
  int ShotCount() { return static_cast<int>(world.Shots().size()); }

  BossWorld world;
  // Spawned away from the origin, so a shot that started at the origin instead of at the boss
  // would be noticed.
  ecs::Entity boss = world.Spawn(CasterTemplate<TProperties>(world), float3(1.0f, 2.0f, 0.0f));
};

using Casters = testing::Types<Boss2Properties, Boss3Properties>;
TYPED_TEST_SUITE(SpiralTest, Casters);

// State after the frame of a given fixed step; the player stands still to the right.
struct SpiralStep {
  int step;
  const char* phase;
  int shotsFired;
  bool walking;  // velocity toward the player; otherwise still (a firing step keeps the last one)
};

TYPED_TEST(SpiralTest, WalksThenFiresTwentyShotsEightStepsApartThenWalksAgain) {
  // Shot n of the first spiral falls on step 122 + 8 * (n - 1): the second on 130, the twentieth
  // on 274. The next walk covers steps 275 to 455, and seven waiting steps follow before shot 21.
  const SpiralStep steps[] = {
      {1, "walks from the start", 0, true},
      {121, "last step of the first walk", 0, true},
      {122, "first shot without waiting; velocity kept", 1, true},
      {123, "waits standing", 1, false},
      {129, "still waits", 1, false},
      {130, "second shot", 2, false},
      {273, "waits before the last shot", 19, false},
      {274, "twentieth shot", 20, false},
      {275, "walks", 20, true},
      {455, "last step of the walk", 20, true},
      {456, "waits after the walk", 20, false},
      {462, "still waits", 20, false},
      {463, "next spiral", 21, false},
  };
  int done = 0;
  for (const SpiralStep& s : steps) {
    SCOPED_TRACE(testing::Message() << "step " << s.step << ": " << s.phase);
    // Steps in the table count from the start, so only the difference is run, such as 121 - 1 =
    // 120. The rows must therefore stay in rising order.
    this->world.Step(s.step - done);
    done = s.step;
    EXPECT_EQ(this->ShotCount(), s.shotsFired);
    EXPECT_FLOAT_EQ(glm::length(this->Velocity()), s.walking ? BOSS_SPEED : 0.0f);
  }
  // After 21 shots the counter reads 1, since it starts over with each spiral.
  EXPECT_EQ(this->world.template Get<TypeParam>(this->boss).countProjectile, 1);
}

TYPED_TEST(SpiralTest, SpiralIsFixedInTheWorldAndEachShotIsTheBossDamageAtEightUnitsForThreeSeconds) {
  // Moves the player to the far left before the first step. The expected angles do not depend on
  // that, so a spiral aimed at the player would fail.
  this->world.template Get<ecs::LocalTransform>(this->world.player).position = float3(-30.0f, 7.0f, 0.0f);
  this->world.Step(274);
  const std::vector<ecs::Entity> shots = this->world.Shots();
  // Has to be an ASSERT, because the loop below compares shot k with the angle for k.
  ASSERT_EQ(shots.size(), 20u);
  for (size_t k = 0; k < shots.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "shot " << k);
    const auto& shot = this->world.template Get<EnemyStraightBulletProperties>(shots[k]);
    EXPECT_EQ(shot.damage, BOSS_DAMAGE);
    EXPECT_EQ(shot.lifeTime, 3.0f);
    EXPECT_EQ(shot.speed, 8.0f);
    // Measured from +Y, counter-clockwise.
    const float degrees = (-171.0f + 18.0f * static_cast<float>(k)) * glm::pi<float>() / 180.0f;
    // Shot 0 points to -171 degrees and shot 19 to -171 + 342 = 171. Twenty steps of 18 make a
    // full turn, so the gap between last and first is 18 degrees too.
    EXPECT_NEAR(shot.direction.x, -std::sin(degrees), 1e-5f);
    EXPECT_NEAR(shot.direction.y, std::cos(degrees), 1e-5f);
    const auto& transform = this->world.template Get<ecs::LocalTransform>(shots[k]);
    EXPECT_EQ(transform.position, float3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(transform.scale, 1.0f);
    // Turning +Y by the shot's rotation must give its flight direction, so the picture points the
    // way it flies.
    const float3 heading = transform.rotation * float3(0.0f, 1.0f, 0.0f);
    EXPECT_NEAR(heading.x, shot.direction.x, 1e-5f);
    EXPECT_NEAR(heading.y, shot.direction.y, 1e-5f);
  }
}

}  // namespace
