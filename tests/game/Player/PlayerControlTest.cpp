/*
 * Steers a player with keys and the on-screen stick through whole frames, then checks the
 * velocity, facing, animation, position and unit values those frames leave behind. The tests build
 * their own PlayerWorld, set input or component values, call Frame, and read the components back,
 * so input, control and physics are checked together and in their real order. Home upgrades come
 * from the shared settings, which outlive a world: a test stores them before the first fixed step,
 * and the fixture deletes them afterwards.
 */
#include "Gameplay/Scripts/Systems/Base/PlayerControlSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/settings/SharedSettings.h"
#include "tests/game/Player/PlayerWorld.h"

namespace {

std::string Anim(PlayerWorld& run) { return std::string(run.Animation().animName.View()); }

// Compares axis by axis, so a failure shows which one is off. The tolerance absorbs the rounding
// of normalised diagonals and of multiplying by the step.
void ExpectNear(float3 actual, float3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

class PlayerControlTest : public testing::Test {
 protected:
  // Runs even when an ASSERT ends a test early. A BonusHp left behind would raise the player's
  // health in later tests of the same process.
  void TearDown() override {
    settings::Shared().DeleteKey("BonusHp");
    settings::Shared().DeleteKey("BonusAtk");
  }
};

TEST_F(PlayerControlTest, InputSetsVelocityFacingAndAnimationAndThePhysicsStepMovesByIt) {
  struct Case {
    const char* name;
    std::vector<input::Key> keys;
    float2 stick;
    // D, A and the quarter stick start facing the other way, so they pass only if the player
    // turns. The idle and vertical cases start with the facing they expect, which shows that it is
    // kept.
    bool startFacingLeft;
    const char* anim;
    float3 direction;
    bool facingLeft;
  };
  // One over the square root of two, so (d, d) has length 1. At SPEED 5 each axis then gets about
  // 3.54, and the diagonal is no faster than a straight walk.
  const float d = 0.70710677f;
  const Case cases[] = {
      {"nothing held", {}, float2(0.0f), true, "Idle", float3(0.0f), true},
      {"W alone", {input::Key::W}, float2(0.0f), true, "Run", float3(0.0f, 1.0f, 0.0f), true},
      {"S alone", {input::Key::S}, float2(0.0f), false, "Run", float3(0.0f, -1.0f, 0.0f), false},
      {"D", {input::Key::D}, float2(0.0f), true, "Run", float3(1.0f, 0.0f, 0.0f), false},
      {"A", {input::Key::A}, float2(0.0f), false, "Run", float3(-1.0f, 0.0f, 0.0f), true},
      {"W and D", {input::Key::W, input::Key::D}, float2(0.0f), false, "Run", float3(d, d, 0.0f), false},
      {"stick a quarter right", {}, float2(0.25f, 0.0f), true, "Run", float3(1.0f, 0.0f, 0.0f), false},
      {"stick at rest noise", {}, float2(0.05f, -0.03f), true, "Idle", float3(0.0f), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case puts the player back at the origin, and destroying the old one
    // lets go of the keys that its case held.
    PlayerWorld run;
    run.Transform().rotation = c.startFacingLeft ? math::FacingLeft() : math::IdentityRotation();
    for (input::Key k : c.keys) run.Hold({k});
    run.PushStick(c.stick);
    run.Frame();

    EXPECT_EQ(Anim(run), c.anim);
    ExpectNear(run.Velocity().linear, c.direction * SPEED, "velocity");
    // Position already shows one step of the new velocity, which holds only if control runs before
    // physics within the fixed step.
    ExpectNear(run.Transform().position, c.direction * SPEED * STEP, "moved in the same step");
    EXPECT_EQ(run.Transform().rotation, c.facingLeft ? math::FacingLeft() : math::IdentityRotation());
    // The idle cases expect zero velocity, so there is no full speed to measure. For the others
    // this shows that a stick pushed to 0.25 runs as fast as a key.
    if (c.direction != float3(0.0f)) {
      EXPECT_NEAR(glm::length(run.Velocity().linear), SPEED, 1e-5f) << "any input runs at full speed";
    }
  }
}

TEST_F(PlayerControlTest, AfterALeftWalkThePlayerStopsAndKeepsFacingLeft) {
  PlayerWorld run;
  run.Hold({input::Key::A});
  run.Frame();
  run.Release();
  run.Frame();
  // Taken after the first frame without keys, which must already have stopped the player. The five
  // frames that follow would reveal any drift.
  const float3 stoppedAt = run.Transform().position;
  for (int i = 0; i < 5; ++i) run.Frame();

  EXPECT_EQ(run.Transform().rotation, math::FacingLeft());
  EXPECT_EQ(run.Velocity().linear, float3(0.0f));
  EXPECT_EQ(run.Transform().position, stoppedAt);
  EXPECT_EQ(Anim(run), "Idle");
}

TEST_F(PlayerControlTest, TheFirstStepAppliesTheHomeUpgradesOnceAndLocksRotation) {
  settings::Shared().SetInt("BonusHp", 200);
  settings::Shared().SetInt("BonusAtk", 10);
  PlayerWorld run;
  run.Frame(0);
  EXPECT_FALSE(run.Player().isInit) << "a paused frame takes no step";
  EXPECT_EQ(run.Unit().maxHealth, 100.0f);

  run.Frame();
  EXPECT_TRUE(run.Player().isInit);
  // 100 from the plain player plus the stored 200. Health is raised with the maximum, so the
  // player starts the run full.
  EXPECT_EQ(run.Unit().maxHealth, 300.0f);
  EXPECT_EQ(run.Unit().health, 300.0f);
  EXPECT_EQ(run.Player().damage, 1.1f);
  // With zero inverse inertia, contacts cannot spin the body, so its rotation is left to the
  // facing.
  EXPECT_EQ(run.Mass().inverseInertia, float3(0.0f));

  // Six more fixed steps in three frames. A bonus applied on each step, or once per frame, would
  // push maxHealth past 300.
  for (int i = 0; i < 3; ++i) run.Frame(2);
  EXPECT_EQ(run.Unit().maxHealth, 300.0f);
  EXPECT_EQ(run.Unit().health, 300.0f);
  EXPECT_EQ(run.Player().damage, 1.1f);
}

TEST_F(PlayerControlTest, ADeadPlayerStandsWithEverythingElseOnHold) {
  PlayerWorld run;
  // Walking left first gives the player a facing and an animation that differ from what the later
  // D key would ask for, so a reaction after death would show.
  run.Hold({input::Key::A});
  run.Frame();
  run.Unit().health = 0.0f;
  // Regeneration, a running damage timer and a recorded source are all set so that a step which
  // still handled them would change a value: health would leave 0, the timer would drop below
  // 0.25, or the source would be cleared.
  run.Unit().healthRegen = 3.0f;
  run.Unit().countTimeContinuousDamage = 0.25f;
  ASSERT_TRUE(run.Unit().damageSource.TryAdd(7));
  const float3 diedAt = run.Transform().position;
  run.Release();
  run.Hold({input::Key::D});
  for (int i = 0; i < 3; ++i) run.Frame();

  EXPECT_EQ(run.Velocity().linear, float3(0.0f));
  EXPECT_EQ(run.Transform().position, diedAt);
  EXPECT_EQ(run.Transform().rotation, math::FacingLeft());
  EXPECT_EQ(Anim(run), "Run") << "the last animation stays";
  EXPECT_EQ(run.Unit().health, 0.0f);
  EXPECT_EQ(run.Unit().countTimeContinuousDamage, 0.25f);
  EXPECT_EQ(run.Unit().damageSource.Size(), 1);
}

TEST_F(PlayerControlTest, ARevivedPlayerResumesOnTheNextStepWithoutASecondBonus) {
  settings::Shared().SetInt("BonusHp", 200);
  PlayerWorld run;
  run.Unit().healthRegen = 2.0f;
  run.Frame();
  ASSERT_EQ(Anim(run), "Idle");
  ASSERT_EQ(run.Unit().maxHealth, 300.0f);

  // Death comes while the player is idle and A is held, so the animation must stay Idle until
  // health is above zero again.
  run.Unit().health = 0.0f;
  run.Hold({input::Key::A});
  run.Frame();
  EXPECT_EQ(Anim(run), "Idle");
  EXPECT_EQ(run.Velocity().linear, float3(0.0f));

  run.Unit().health = 150.0f;  // revived below full, so regeneration shows
  run.Frame();
  EXPECT_EQ(Anim(run), "Run");
  EXPECT_EQ(run.Velocity().linear, float3(-SPEED, 0.0f, 0.0f));
  EXPECT_EQ(run.Transform().rotation, math::FacingLeft());
  // 150 plus one tick of 2.
  EXPECT_EQ(run.Unit().health, 152.0f) << "the first regeneration tick comes at once";
  // A second bonus on revival would give 500.
  EXPECT_EQ(run.Unit().maxHealth, 300.0f);
}

TEST_F(PlayerControlTest, APausedFrameChangesNothingAndTwoStepsApplyTheSameInputTwice) {
  PlayerWorld run;
  run.Hold({input::Key::W});
  run.Frame();
  const float3 afterFirst = run.Transform().position;
  ASSERT_EQ(run.Unit().countTimeContinuousDamage, 0.5f);

  run.Release();
  run.Hold({input::Key::D});
  // The keys have changed from W to D, but without a fixed step the old upward velocity and the
  // facing must stay.
  run.Frame(0);
  EXPECT_EQ(run.Transform().position, afterFirst);
  EXPECT_EQ(run.Velocity().linear, float3(0.0f, SPEED, 0.0f));
  EXPECT_EQ(run.Transform().rotation, math::IdentityRotation());
  EXPECT_EQ(run.Unit().countTimeContinuousDamage, 0.5f);

  run.Frame(2);
  ExpectNear(run.Transform().position, afterFirst + float3(2.0f * SPEED * STEP, 0.0f, 0.0f), "two steps right");
  // Subtracts the step twice, as two separate steps do. The comparison is exact, and 0.5f - 2 *
  // STEP could round differently.
  EXPECT_EQ(run.Unit().countTimeContinuousDamage, (0.5f - STEP) - STEP);
}

// The first step leaves the timer at 0.5, so the source is added at the start of a full window.
// Thirty further steps keep it; the thirty-first clears the list and sets the timer back to 0.5.
TEST_F(PlayerControlTest, TheDamageWindowOpensAgainEveryThirtyFirstStep) {
  PlayerWorld run;
  run.Frame();
  ASSERT_TRUE(run.Unit().damageSource.TryAdd(3));
  for (int i = 0; i < 30; ++i) run.Frame();
  EXPECT_EQ(run.Unit().damageSource.Size(), 1) << "still inside the first window";
  run.Frame();
  EXPECT_EQ(run.Unit().damageSource.Size(), 0);
  EXPECT_EQ(run.Unit().countTimeContinuousDamage, 0.5f);
}

}  // namespace
