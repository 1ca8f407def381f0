/*
 * Drives the feedback system through a small world and reads what came out: numbers shown, sounds
 * started, buzzes requested, and the tags and transforms left behind. Hits are written into a
 * unit's properties first and picked up by the next world update, so the tests set up state, step,
 * then look. The damage record is back at zero after that step, which keeps a hit from being
 * reported twice. Step lengths are chosen by hand because the death sound's countdown, the growing
 * and the turning all depend on them.
 */
#include "Gameplay/Scripts/Systems/Base/SomethingElseSystem.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "FeedbackRun.h"
#include "Gameplay/Scripts/Tags/ExplosionTag.h"
#include "Gameplay/Scripts/Tags/RotateTag.h"
#include "Gameplay/Scripts/Tags/ScaleTag.h"
#include "engine/ecs/Query.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneObjects.h"

namespace {

// Runs right after the feedback system and counts the tags it should have removed.
class TagProbe final : public ecs::System {
 public:
  // Without this order the probe could run before the feedback system and count tags that are
  // about to be removed.
  void OnCreate() override { UpdateAfter<SomethingElseSystem>(); }
  void OnUpdate() override {
    // The counts add up over updates, so one tag that stays for ten updates counts as ten.
    explosionTagsSeen += static_cast<int>(World().Query<ExplosionTag>().Count());
    scaleTagsSeen += static_cast<int>(World().Query<ScaleTag>().Count());
  }
  int explosionTagsSeen = 0;
  int scaleTagsSeen = 0;
};

// Numbers are counted per hit, while death sounds share one countdown: three kills in the same
// update give three numbers and one sound.
TEST(SomethingElseSystemTest, EveryKillShowsItsNumberButTheDeathSoundWaitsATenthOfASecond) {
  FeedbackRun run;
  for (int i = 0; i < 3; ++i) run.Hit(run.AddEnemy(10.0f), 12.0f);
  run.Step(0.05f);
  EXPECT_EQ(run.Numbers(), 3u);
  EXPECT_EQ(run.SoundsOf("enemy_death"), 1);
  // The sound restarts the countdown at its full 0.1 s, so the next two steps of 0.05 s use it up
  // exactly.
  EXPECT_FLOAT_EQ(run.system.countSoundEnemyDead, 0.1f);

  run.Hit(run.AddEnemy(10.0f), 12.0f);
  run.Step(0.05f);  // 0.05 s left on the countdown
  EXPECT_EQ(run.Numbers(), 4u);
  EXPECT_EQ(run.SoundsOf("enemy_death"), 1);

  run.Hit(run.AddEnemy(10.0f), 12.0f);
  run.Step(0.05f);  // the countdown reaches 0 before the deaths are looked at
  EXPECT_EQ(run.Numbers(), 5u);
  EXPECT_EQ(run.SoundsOf("enemy_death"), 2);

  // A hit that does not kill shows a number and never sounds.
  run.Hit(run.AddEnemy(100.0f), 12.0f);
  // The step of 0.2 s outlasts the 0.1 s countdown, so the silence comes from the enemy surviving
  // and not from a countdown still running.
  run.Step(0.2f);
  EXPECT_EQ(run.Numbers(), 6u);
  EXPECT_EQ(run.SoundsOf("enemy_death"), 2);
}

TEST(SomethingElseSystemTest, AnEnemyHitTwiceBeforeTheUpdateShowsOnlyTheLastHit) {
  FeedbackRun run;
  const ecs::Entity enemy = run.AddEnemy(100.0f);
  run.Hit(enemy, 5.0f, float3(1.0f, 2.0f, 0.0f));
  // The second hit replaces both the amount and the place. The fraction is dropped, not rounded:
  // 8.9 shows as 8.
  run.Hit(enemy, 8.9f, float3(3.0f, 4.0f, 0.0f));
  run.Step(1.0f / 60.0f);
  ASSERT_EQ(run.Numbers(), 1u);
  const DamageNumberPopups::Popup& shown = run.texts->Popups().Live()[0];
  EXPECT_EQ(shown.value, 8.0f);
  EXPECT_EQ(shown.text, "8");
  EXPECT_EQ(shown.position, float3(3.0f, 4.0f, 0.0f));
  // The update clears the recorded damage once it is shown, which is why the next update adds no
  // second number.
  EXPECT_EQ(run.world.GetComponent<UnitProperties>(enemy).damageTake, 0);

  run.Step(1.0f / 60.0f);
  EXPECT_EQ(run.Numbers(), 1u) << "a hit is shown once";
}

TEST(SomethingElseSystemTest, AHitBelowOneShowsNoNumberMakesNoSoundAndNoBuzz) {
  // 0.7 would round to 1, so this case tells dropping the fraction from rounding it.
  for (const float damage : {0.7f, 0.5f}) {
    SCOPED_TRACE(damage);
    FeedbackRun run;
    run.Hit(run.AddEnemy(0.2f), damage);  // dies of it
    run.Hit(run.player, damage);
    run.Step(1.0f / 60.0f);
    EXPECT_EQ(run.Numbers(), 0u);
    EXPECT_TRUE(run.sounds.empty());
    EXPECT_TRUE(run.buzzes.empty());

    // The quiet death started no countdown: the next kill is heard.
    run.Hit(run.AddEnemy(1.0f), 1.0f);
    // A step of zero lets no time pass, so a countdown started by the quiet death would still be
    // running here and would mute this kill.
    run.Step(0.0f);
    EXPECT_EQ(run.SoundsOf("enemy_death"), 1);
  }
}

TEST(SomethingElseSystemTest, EachFrameThePlayerIsHitBuzzesForTheStoredStrength) {
  struct Case {
    std::optional<float> stored;
    int milliseconds;
  };
  // The strength is held to the range 0 to 1 and multiplied by 100 ms: 0.5 gives 50, 3 gives 100
  // and -1 gives 0. With nothing stored it counts as 1. A strength of zero still makes a request,
  // of 0 ms.
  const Case cases[] = {{std::nullopt, 100}, {1.0f, 100}, {0.5f, 50}, {0.0f, 0}, {3.0f, 100}, {-1.0f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or(-99.0f));
    // The run has no managers because creating the sound manager would store a default for VIB and
    // spoil the case with nothing stored.
    FeedbackRun run(false);
    if (c.stored) settings::Shared().SetFloat("VIB", *c.stored);
    for (int frame = 0; frame < 5; ++frame) {
      run.Hit(run.player, 10.0f);
      run.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(run.buzzes, std::vector<int>(5, c.milliseconds));
    EXPECT_EQ(run.world.GetComponent<UnitProperties>(run.player).damageTake, 0);
    run.Step(1.0f / 60.0f);
    EXPECT_EQ(run.buzzes.size(), 5u) << "a frame without a hit does not buzz";
  }
}

TEST(SomethingElseSystemTest, EachNewExplosionSoundsOnceAtHalfScale) {
  FeedbackRun run;
  TagProbe& probe = run.world.AddSystem<TagProbe>();
  std::vector<ecs::Entity> effects;
  for (int i = 0; i < 3; ++i) {
    effects.push_back(run.world.CreateEntity());
    ASSERT_TRUE(run.world.AddComponent(effects.back(), ExplosionTag{}));
  }
  run.Step(1.0f / 60.0f);
  // Unlike deaths, explosions are not merged: three tags in one update start three sounds.
  EXPECT_EQ(run.sounds, std::vector<PlayedSound>(3, PlayedSound{"explosion", 0.5f}));
  EXPECT_EQ(probe.explosionTagsSeen, 0) << "the tags are gone before the next system runs";

  // Further updates stay quiet because the tag was removed, while the effect entities themselves
  // live on.
  for (int frame = 0; frame < 5; ++frame) run.Step(1.0f / 60.0f);
  EXPECT_EQ(run.sounds.size(), 3u);
  for (const ecs::Entity e : effects) EXPECT_TRUE(run.world.Exists(e));
}

TEST(SomethingElseSystemTest, AnItemGrowsToFullSizeInAboutASecondAndNotWhilePaused) {
  FeedbackRun run;
  TagProbe& probe = run.world.AddSystem<TagProbe>();
  const ecs::Entity item = run.world.CreateEntity();
  ecs::LocalTransform start;
  start.scale = 0.0f;
  ASSERT_TRUE(run.world.AddComponent(item, start));
  ASSERT_TRUE(run.world.AddComponent(item, ScaleTag{}));

  for (int frame = 0; frame < 10; ++frame) run.Step(0.0f);
  EXPECT_EQ(run.world.GetComponent<ecs::LocalTransform>(item).scale, 0.0f);

  // The ten paused updates ran with the tag still in place, so the count starts again from zero
  // before the frames that matter.
  probe.scaleTagsSeen = 0;
  int frames = 0;
  // The tag's removal marks the end of the growth; the limit of 100 keeps a tag that never goes
  // from hanging the test.
  while (run.world.HasComponent<ScaleTag>(item) && frames < 100) {
    run.Step(1.0f / 60.0f);
    ++frames;
  }
  // Sixty additions of 1/60 may land just under 1 in floating point, and then one more frame is
  // needed.
  EXPECT_GE(frames, 60);
  EXPECT_LE(frames, 61);
  const float grown = run.world.GetComponent<ecs::LocalTransform>(item).scale;
  EXPECT_GE(grown, 1.0f);
  // The scale is not cut back to 1, but the overshoot stays below one frame's growth.
  EXPECT_LT(grown, 1.0f + 1.0f / 60.0f);
  EXPECT_EQ(probe.scaleTagsSeen, frames - 1) << "the last frame's removal lands before the next system";

  // With the tag gone the system no longer touches the scale, so it must stay exactly equal.
  run.Step(1.0f / 60.0f);
  EXPECT_EQ(run.world.GetComponent<ecs::LocalTransform>(item).scale, grown);
}

// Half a second at half a turn per second is 90 degrees, which takes +X to -Y when clockwise;
// sixty frames of 1/60 s make 180 degrees and take it to -X.
TEST(SomethingElseSystemTest, ARotatingRingTurnsHalfATurnPerSecondClockwiseAboutItsOwnZ) {
  struct Case {
    const char* name;
    quaternion start;
    std::vector<float> frames;
    float3 xAxisAfter;  // where the ring's local +X points
  };
  const Case cases[] = {
      {"a quarter turn", math::IdentityRotation(), {0.5f}, {0.0f, -1.0f, 0.0f}},
      {"a second of frames", math::IdentityRotation(), std::vector<float>(60, 1.0f / 60.0f), {-1.0f, 0.0f, 0.0f}},
      // Facing left, the turn about its own Z still sends +X to -Y; about the world's it would go to +Y.
      {"facing left", math::FacingLeft(), {0.5f}, {0.0f, -1.0f, 0.0f}},
      {"paused", math::IdentityRotation(), std::vector<float>(10, 0.0f), {1.0f, 0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FeedbackRun run(false);
    const ecs::Entity ring = run.world.CreateEntity();
    ASSERT_TRUE(run.world.AddComponent(ring, ecs::LocalTransform{float3(0.0f), c.start, 1.0f}));
    ASSERT_TRUE(run.world.AddComponent(ring, RotateTag{}));
    for (const float dt : c.frames) run.Step(dt);
    const float3 xAxis = run.world.GetComponent<ecs::LocalTransform>(ring).rotation * float3(1.0f, 0.0f, 0.0f);
    // The tolerance absorbs the rounding that builds up over sixty small rotations.
    EXPECT_NEAR(xAxis.x, c.xAxisAfter.x, 1e-4f);
    EXPECT_NEAR(xAxis.y, c.xAxisAfter.y, 1e-4f);
    EXPECT_NEAR(xAxis.z, c.xAxisAfter.z, 1e-4f);
  }
}

TEST(SomethingElseSystemTest, WithoutItsManagersFeedbackIsSilentAndTheRestGoesOn) {
  for (const bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed ? "managers destroyed" : "no managers");
    FeedbackRun run(false);
    if (destroyed) {
      run.AddManagers();
      // Both managers sit on the same object, so destroying it takes the text manager along. The
      // run's pointers to them must not be used afterwards; the recorded sounds belong to the run
      // and can still be read.
      scene::Destroy(run.sound->GetGameObject());
    }
    const ecs::Entity enemy = run.AddEnemy(1.0f);
    run.Hit(enemy, 5.0f);
    run.Hit(run.player, 5.0f);
    const ecs::Entity effect = run.world.CreateEntity();
    ASSERT_TRUE(run.world.AddComponent(effect, ExplosionTag{}));

    ASSERT_NO_THROW(run.Step(1.0f / 60.0f));
    EXPECT_TRUE(run.sounds.empty());
    EXPECT_EQ(run.world.GetComponent<UnitProperties>(enemy).damageTake, 0);
    // The countdown starts at a death even when there is no manager to play the sound.
    EXPECT_FLOAT_EQ(run.system.countSoundEnemyDead, 0.1f);
    EXPECT_FALSE(run.world.HasComponent<ExplosionTag>(effect));
    EXPECT_EQ(run.buzzes, std::vector<int>{100});
  }
}

}  // namespace
