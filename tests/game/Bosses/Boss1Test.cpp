/*
 * Steps a boss through its cycle of standing, walking, winding up, dashing and sliding, and checks
 * its velocity and the attack warning at the steps where the phase changes. The step numbers in
 * the first table are the time base for the other tests: the wind-up covers steps 183 to 303 and
 * the dash comes at step 304. Tests that move the player or kill the boss first step to a point
 * inside the phase they need. The last test takes its body values from the shipped prefab and
 * measures distance instead of velocity.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/DataReader.h"
#include "engine/ecs/ComposeTransforms.h"
#include "tests/game/Bosses/BossWorld.h"

namespace {

class Boss1Test : public testing::Test {
 protected:
  // The warning entity exists throughout the cycle; hiding it means adding ecs::Disabled.
  bool WarningShown() { return !world.world.HasComponent<ecs::Disabled>(Warning()); }
  // Reads the boss's component, so it needs a living boss. A test that outlives the boss has to
  // keep the entity beforehand.
  ecs::Entity Warning() { return world.Get<Boss1Properties>(boss).attackRangeWarning; }
  float3 Velocity() { return world.Get<physics::PhysicsVelocity>(boss).linear; }

  BossWorld world;
  // Has to stay below world, since members are initialised in declaration order and this one
  // spawns into it.
  ecs::Entity boss = world.Spawn(world.Boss1Template());
};

// State after the frame of a given fixed step; the player stands still at +X.
struct Boss1Step {
  int step;
  const char* phase;
  float velocityX;
  bool warningShown;
};

TEST_F(Boss1Test, StandsWalksWindsUpDashesSlidesAndWalksAgain) {
  constexpr float DASH_SPEED = Boss1Aspect::DASH_IMPULSE / BOSS_MASS;
  // The walk covers steps 2 to 182, which is 181 steps, and the second one, 367 to 547, is just as
  // long. The warning appears in the last walking step, while the boss still moves.
  const Boss1Step steps[] = {
      {1, "first step stands", 0.0f, false},
      {2, "walks", BOSS_SPEED, false},
      {181, "still walks", BOSS_SPEED, false},
      {182, "last walking step shows the warning", BOSS_SPEED, true},
      {183, "wind-up stands", 0.0f, true},
      {303, "last wind-up step", 0.0f, true},
      {304, "dash hides the warning", DASH_SPEED, false},
      {305, "slides", DASH_SPEED, false},
      {365, "last sliding step", DASH_SPEED, false},
      {366, "stands one step", 0.0f, false},
      {367, "walks again", BOSS_SPEED, false},
      {546, "still walks", BOSS_SPEED, false},
      {547, "second warning at the end of the walk", BOSS_SPEED, true},
  };
  int done = 0;
  for (const Boss1Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "step " << s.step << ": " << s.phase);
    // The table holds absolute steps, so each row advances by the difference, such as 181 - 2 =
    // 179. Rows must stay in ascending order.
    world.Step(s.step - done);
    done = s.step;
    EXPECT_FLOAT_EQ(Velocity().x, s.velocityX);
    EXPECT_EQ(Velocity().y, 0.0f);
    EXPECT_EQ(WarningShown(), s.warningShown);
  }
  EXPECT_TRUE(world.Get<physics::PhysicsMass>(boss).IsRotationLocked());
}

TEST_F(Boss1Test, DashesTowardWherethePlayerIsAtTheDashStep) {
  world.Step(303);
  // Moved after the last wind-up step, so a dash that used an earlier aim would still go along +X.
  world.Get<ecs::LocalTransform>(world.player).position = float3(0.0f, -4.0f, 0.0f);
  world.Step(1);
  const float3 velocity = Velocity();
  EXPECT_NEAR(velocity.x, 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(velocity.y, -Boss1Aspect::DASH_IMPULSE / BOSS_MASS);
}

// Where the warning's +Y points in the world during the wind-up.
struct AimCase {
  const char* name;
  float3 player;
  float3 expectedAim;
};

TEST_F(Boss1Test, WarningPointsAtThePlayerWhicheverWayTheBossFaces) {
  // The expected aim is the player's position divided by its length, (3, 4) / 5 = (0.6, 0.8), with
  // the boss taken to be at the origin.
  const AimCase cases[] = {
      {"facing right", float3(3.0f, 4.0f, 0.0f), float3(0.6f, 0.8f, 0.0f)},
      {"facing left", float3(-3.0f, 4.0f, 0.0f), float3(-0.6f, 0.8f, 0.0f)},
      {"left and below", float3(-4.0f, -3.0f, 0.0f), float3(-0.8f, -0.6f, 0.0f)},
  };
  for (const AimCase& c : cases) {
    SCOPED_TRACE(c.name);
    BossWorld fresh;
    const ecs::Entity b = fresh.Spawn(fresh.Boss1Template());
    fresh.Get<ecs::LocalTransform>(fresh.player).position = c.player;
    fresh.Step(190);  // into the wind-up
    const ecs::Entity warning = fresh.Get<Boss1Properties>(b).attackRangeWarning;
    ASSERT_FALSE(fresh.world.HasComponent<ecs::Disabled>(warning));
    // Facing left is a half turn about Y, the quaternion with y = 1. The warning's own rotation
    // has to make up for this turn, so the aim is checked in world space.
    EXPECT_EQ(fresh.Get<ecs::LocalTransform>(b).rotation.y, c.player.x < 0.0f ? 1.0f : 0.0f);
    ecs::ComposeTransforms(fresh.world);
    const float4x4& matrix = fresh.Get<ecs::LocalToWorld>(warning).value;
    // With w = 0 the matrix applies rotation and scale but no translation, as a direction needs.
    const float3 aim = glm::normalize(float3(matrix * float4(0.0f, 1.0f, 0.0f, 0.0f)));
    EXPECT_NEAR(aim.x, c.expectedAim.x, 1e-5f);
    EXPECT_NEAR(aim.y, c.expectedAim.y, 1e-5f);
    EXPECT_NEAR(aim.z, 0.0f, 1e-5f);
    EXPECT_EQ(fresh.Get<ecs::LocalTransform>(warning).position, float3(0.0f));
  }
}

TEST_F(Boss1Test, WarningFollowsThePlayerDuringTheWindUp) {
  world.Step(200);
  world.Get<ecs::LocalTransform>(world.player).position = float3(0.0f, 10.0f, 0.0f);
  world.Step(1);
  // The local rotation is enough here, because a turn of the boss about Y leaves the +Y direction
  // unchanged.
  const quaternion rotation = world.Get<ecs::LocalTransform>(Warning()).rotation;
  const float3 aim = rotation * float3(0.0f, 1.0f, 0.0f);
  EXPECT_NEAR(aim.x, 0.0f, 1e-5f);
  EXPECT_NEAR(aim.y, 1.0f, 1e-5f);
}

TEST_F(Boss1Test, KilledDuringTheWindUpItKeepsTheWarningShownUntilItGoes) {
  world.Step(200);
  ASSERT_TRUE(WarningShown());
  const ecs::Entity warning = Warning();
  world.Get<UnitProperties>(boss).health = 0.0f;
  // The boss survives 61 steps without health and goes in the 62nd, taking the warning with it.
  world.Step(61);
  EXPECT_FALSE(world.world.HasComponent<ecs::Disabled>(warning));
  EXPECT_EQ(world.Get<physics::PhysicsVelocity>(boss).linear, float3(0.0f));
  world.Step();
  EXPECT_FALSE(world.world.Exists(boss));
  EXPECT_FALSE(world.world.Exists(warning));
}

TEST(Boss1Template, DashOfTheShippedBossSlidesAFewUnits) {
  // The shipped template's body decides how far the fixed impulse carries.
  const core::DataReader body =
      core::DataReader::FromFile(std::filesystem::path(HH_DATA_DIR) / "Prefabs/Bosses/Boss1.json")["PhysicsBody"];
  const float mass = body.Float("mass");
  BossWorld world(true);
  const ecs::Entity boss = world.Spawn(world.Boss1Template(body.Float("linearDamping")));
  world.Get<physics::PhysicsMass>(boss).inverseMass = 1.0f / mass;
  // Far up the Y axis, so walk and dash both run along Y and the difference in y is the length of
  // the slide.
  world.Get<ecs::LocalTransform>(world.player).position = float3(0.0f, 40.0f, 0.0f);
  world.Step(303);
  const float beforeDash = world.Get<ecs::LocalTransform>(boss).position.y;
  // Steps 304 to 366; the last is the standing step, which is why the velocity ends at exactly
  // zero.
  world.Step(63);  // dash, slide and the standing step
  const float slide = world.Get<ecs::LocalTransform>(boss).position.y - beforeDash;
  EXPECT_GT(slide, 3.0f);
  EXPECT_LT(slide, 8.0f);
  EXPECT_EQ(world.Get<physics::PhysicsVelocity>(boss).linear, float3(0.0f));
}

}  // namespace
