#include "Gameplay/Scripts/Systems/Base/AnimationFBFSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ecs/CommandBufferSystem.h"
#include "tests/game/Animation/AnimatedWorld.h"

namespace {

using Shown = std::vector<std::string>;

// Runs after the animation system in the same frame, before the end-of-frame playback.
class AfterAnimationProbe final : public ecs::System {
 public:
  void OnCreate() override { UpdateAfter<AnimationFBFSystem>(); }
  void OnUpdate() override { onUpdate(); }

  std::function<void()> onUpdate = [] {};
};

TEST(AnimationFBFSystemTest, AFreshEntityShowsFrameZeroOfItsFirstEntryOnTheFirstUpdate) {
  AnimatedWorld w;
  const ecs::Entity e = w.Spawn({Entry("Walk", 4, 12), Entry("Run", 4, 12)});
  EXPECT_EQ(w.Shown(e), "");

  w.Step();
  EXPECT_EQ(w.Shown(e), "Walk 0");
  EXPECT_EQ(w.Anim(e).countFrame, 1);
  EXPECT_EQ(w.Anim(e).countTime, 1.0f / 12.0f);
}

// A frame stays for the updates that bring 1 / framePerSec to zero or below, plus the one that
// shows it. At 12 frames per second and 60 updates per second that is seven, not six: in single
// precision five steps of 1/60 leave 3.7e-9 of 1/12.
TEST(AnimationFBFSystemTest, AFrameStaysForTheUpdatesItsTimeTakesToRunOutPlusOne) {
  struct Case {
    int framePerSec;
    float dt;
    int updatesPerFrame;
  };
  for (const Case& c : {Case{12, FRAME_DELTA, 7}, Case{60, FRAME_DELTA, 2}, Case{24, FRAME_DELTA, 4},
                        Case{10, 0.05f, 3}, Case{30, 0.1f, 2}}) {
    SCOPED_TRACE(testing::Message() << c.framePerSec << " fps at dt " << c.dt);
    AnimatedWorld w;
    const ecs::Entity e = w.Spawn({Entry("Walk", 3, c.framePerSec)});
    const int n = c.updatesPerFrame;
    EXPECT_EQ(w.Play(e, 3 * n + 1, c.dt), Concat(Held("Walk 0", n), Held("Walk 1", n), Held("Walk 2", n), Shown{"Walk 0"}));
  }
}

TEST(AnimationFBFSystemTest, ANonLoopingEntryHoldsItsLastFrame) {
  AnimatedWorld w;
  const ecs::Entity e = w.Spawn({Entry("Dead", 3, 60, false)});
  EXPECT_EQ(w.Play(e, 12), Concat(Held("Dead 0", 2), Held("Dead 1", 2), Held("Dead 2", 8)));
  EXPECT_EQ(w.Anim(e).countFrame, 2);
  EXPECT_TRUE(w.world.Exists(e));
}

TEST(AnimationFBFSystemTest, AnEffectGoesAtTheEndOfTheUpdateThatShowsItsLastFrame) {
  for (const bool isLoop : {true, false}) {
    SCOPED_TRACE(isLoop ? "looping" : "not looping");
    AnimatedWorld w;
    const ecs::Entity effect = w.Spawn({Entry("Explosion", 4, 60, isLoop)}, true);
    const ecs::Entity lasting = w.Spawn({Entry("Explosion", 4, 60, isLoop)});
    Shown seen;
    w.world.AddSystem<AfterAnimationProbe>().onUpdate = [&] {
      if (w.world.Exists(effect)) seen.push_back(w.Shown(effect));
    };

    w.Play(lasting, 6);
    EXPECT_TRUE(w.world.Exists(effect));
    w.Step();
    EXPECT_FALSE(w.world.Exists(effect));
    EXPECT_EQ(seen, Concat(Held("Explosion 0", 2), Held("Explosion 1", 2), Held("Explosion 2", 2), Shown{"Explosion 3"}));
    EXPECT_EQ(w.Play(lasting, 2), (isLoop ? Shown{"Explosion 3", "Explosion 0"} : Held("Explosion 3", 2)));
  }
}

TEST(AnimationFBFSystemTest, RepeatingALastingRequestNeverRestartsItButOneAfterATemporaryAnimationDoes) {
  AnimatedWorld w;
  const ecs::Entity e = w.Spawn({Entry("Idle", 2, 60), Entry("Run", 3, 60), Entry("Attack", 2, 60)});
  Shown running;
  for (int i = 0; i < 10; ++i) {
    w.Anim(e).ChangeAnimation("Run");
    w.Step();
    running.push_back(w.Shown(e));
  }
  EXPECT_EQ(running, Concat(Held("Run 0", 2), Held("Run 1", 2), Held("Run 2", 2), Held("Run 0", 2), Held("Run 1", 2)));

  // Two updates' worth: shown while it runs down, then back to entry 0, not to "Run".
  w.Anim(e).ChangeAnimationTemp("Attack", 2.0f * FRAME_DELTA);
  EXPECT_EQ(w.Play(e, 4), (Shown{"Attack 0", "Attack 0", "Attack 1", "Idle 0"}));
  EXPECT_TRUE(w.Anim(e).animName.IsEmpty());

  w.Anim(e).ChangeAnimation("Run");
  EXPECT_EQ(w.Play(e, 3), (Shown{"Run 0", "Run 0", "Run 1"}));
}

TEST(AnimationFBFSystemTest, TheEndOfATemporaryAnimationIsReportedExactlyOnce) {
  AnimatedWorld w;
  const ecs::Entity e = w.Spawn({Entry("Walk", 4, 12), Entry("Attack", 3, 12)});
  w.Anim(e).ChangeAnimationTemp("Attack", 0.5f);
  std::vector<int> reportedAfter;
  Shown shown;
  for (int step = 1; step <= 60; ++step) {
    w.Step();
    shown.push_back(w.Shown(e));
    if (w.Anim(e).IsCompleteTempAnim()) reportedAfter.push_back(step);
  }
  // Applied in update 1, run down by the next thirty (0.5 - 30 * 1/60 <= 0 in single precision),
  // reported right after update 31; update 32 falls back.
  EXPECT_EQ(reportedAfter, std::vector<int>{31});
  EXPECT_EQ(shown[30], "Attack 1");
  EXPECT_EQ(shown[31], "Walk 0");
}

TEST(AnimationFBFSystemTest, ALaterRequestTakesOverARunningTemporaryAnimation) {
  AnimatedWorld w;
  const ecs::Entity e =
      w.Spawn({Entry("Walk", 2, 60), Entry("Run", 2, 60), Entry("Attack", 2, 60), Entry("TDamage", 1, 60)});
  w.Anim(e).ChangeAnimationTemp("Attack", 0.5f);
  w.Play(e, 5);

  // A lasting request ends it at once; its timer is left and never runs out, so nothing falls back.
  AnimationFBFProperties& anim = w.Anim(e);
  const float timerLeft = anim.countTimeTempAnim;
  anim.ChangeAnimation("Run");
  Shown running;
  for (int i = 0; i < 60; ++i) running.push_back(i / 2 % 2 == 0 ? "Run 0" : "Run 1");
  EXPECT_EQ(w.Play(e, 60), running);
  EXPECT_EQ(w.Anim(e).countTimeTempAnim, timerLeft);
  EXPECT_FALSE(w.Anim(e).IsCompleteTempAnim());

  // A temporary one of another name starts over with its own time.
  w.Anim(e).ChangeAnimationTemp("Attack", 0.5f);
  w.Play(e, 5);
  w.Anim(e).ChangeAnimationTemp("TDamage", 2.0f * FRAME_DELTA);
  EXPECT_EQ(w.Play(e, 4), (Shown{"TDamage 0", "TDamage 0", "TDamage 0", "Walk 0"}));
}

TEST(AnimationFBFSystemTest, ATemporaryAnimationOfNoTimeShowsOneUpdate) {
  AnimatedWorld w;
  const ecs::Entity e = w.Spawn({Entry("Walk", 2, 60), Entry("Attack", 2, 60)});
  w.Anim(e).ChangeAnimationTemp("Attack", 0.0f);
  EXPECT_EQ(w.Play(e, 3), (Shown{"Attack 0", "Walk 0", "Walk 0"}));
}

// A weapon hit replaces the whole component from a command buffer; the ranged enemy waiting for its
// "Attack" to run out is told when the 0.1 s flash runs out instead.
TEST(AnimationFBFSystemTest, AHitFlashCutsATemporaryAnimationShortAndReportsItsOwnEnd) {
  struct Case {
    bool hasFlashEntry;
    Shown afterHit;
  };
  const Case cases[] = {
      {true, Concat(Held("TDamage 0", 8), Shown{"Walk 0"})},
      // Without a flash entry the flash restarts entry 0, and so does its end.
      {false, Concat(Held("Walk 0", 7), Shown{"Walk 1", "Walk 0"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hasFlashEntry ? "with TDamage" : "without TDamage");
    AnimatedWorld w;
    std::vector<AnimationFBFData> entries = {Entry("Walk", 4, 12), Entry("Attack", 3, 12)};
    if (c.hasFlashEntry) entries.push_back(Entry("TDamage", 1, 12));
    const ecs::Entity e = w.Spawn(entries);
    w.Anim(e).ChangeAnimationTemp("Attack", 0.5f);
    for (int i = 0; i < 10; ++i) {
      w.Step();
      ASSERT_FALSE(w.Anim(e).IsCompleteTempAnim());
    }
    EXPECT_EQ(w.Shown(e), "Attack 1");

    AnimationFBFProperties flash;
    flash.ChangeAnimationTemp("TDamage", 0.1f);
    w.world.GetExistingSystem<ecs::BeginSimulationCommandBufferSystem>().CreateCommandBuffer().SetComponent(e, flash);

    Shown shown;
    std::vector<int> reportedAfter;
    for (int step = 1; step <= 40; ++step) {
      w.Step();
      if (step <= static_cast<int>(c.afterHit.size())) shown.push_back(w.Shown(e));
      if (w.Anim(e).IsCompleteTempAnim()) reportedAfter.push_back(step);
    }
    EXPECT_EQ(shown, c.afterHit);
    EXPECT_EQ(reportedAfter, std::vector<int>{8});
  }
}

TEST(AnimationFBFSystemTest, AnUnknownNameIsSpentWithoutTouchingThePicture) {
  AnimatedWorld w;
  const std::vector<AnimationFBFData> entries = {Entry("Walk", 4, 12), Entry("Run", 3, 12)};
  const ecs::Entity e = w.Spawn(entries);
  const ecs::Entity twin = w.Spawn(entries);
  w.Play(e, 8);
  ASSERT_EQ(w.Shown(e), "Walk 1");

  w.Anim(e).ChangeAnimation("Jump");
  for (int i = 0; i < 20; ++i) {
    w.Step();
    ASSERT_EQ(w.Shown(e), w.Shown(twin)) << "step " << i;
    w.Anim(e).ChangeAnimation("Jump");  // the name is kept, so asking again is ignored
    ASSERT_EQ(w.Anim(e).isChange, AnimationFBFProperties::NO_REQUEST);
  }
  EXPECT_EQ(w.Anim(e).animName, "Jump");
  EXPECT_EQ(w.Anim(e).countFrame, w.Anim(twin).countFrame);
  EXPECT_EQ(w.Anim(e).countTime, w.Anim(twin).countTime);

  // A temporary one still runs its timer, and its end still falls back to entry 0.
  w.Play(e, 8);
  ASSERT_EQ(w.Shown(twin), "Walk 1");
  w.Anim(e).ChangeAnimationTemp("Leap", 0.0f);
  w.Step();
  EXPECT_EQ(w.Anim(e).isChange, AnimationFBFProperties::TEMP_RUNNING);
  EXPECT_EQ(w.Shown(e), w.Shown(twin));
  w.Step();
  EXPECT_EQ(w.Anim(e).isChange, AnimationFBFProperties::NO_REQUEST);
  EXPECT_EQ(w.Shown(e), "Walk 0");
  EXPECT_EQ(w.Shown(twin), "Walk 1");
}

TEST(AnimationFBFSystemTest, NothingAdvancesWhileTheDeltaIsZero) {
  AnimatedWorld w;
  const ecs::Entity e = w.Spawn({Entry("Walk", 4, 12), Entry("Attack", 3, 12)});
  w.Anim(e).ChangeAnimationTemp("Attack", 0.5f);
  w.Play(e, 3);
  const AnimationFBFProperties before = w.Anim(e);
  const std::string shown = w.Shown(e);

  for (int i = 0; i < 100; ++i) {
    w.Step(0.0f);
    ASSERT_FALSE(w.Anim(e).IsCompleteTempAnim());
  }
  EXPECT_EQ(w.Shown(e), shown);
  EXPECT_EQ(w.Anim(e).countFrame, before.countFrame);
  EXPECT_EQ(w.Anim(e).countTime, before.countTime);
  EXPECT_EQ(w.Anim(e).countTimeTempAnim, before.countTimeTempAnim);
  EXPECT_EQ(w.Anim(e).isChange, AnimationFBFProperties::TEMP_RUNNING);

  w.Step();
  EXPECT_LT(w.Anim(e).countTime, before.countTime);
  EXPECT_LT(w.Anim(e).countTimeTempAnim, before.countTimeTempAnim);
}

// Loading refuses such entries; made in code they stand still instead of failing.
TEST(AnimationFBFSystemTest, AnEntryWithoutFramesOrFrameRateStandsStill) {
  for (const AnimationFBFData& bad : {Entry("Walk", 0, 12), Entry("Walk", 2, 0)}) {
    SCOPED_TRACE(testing::Message() << bad.sprites.size() << " frames at " << bad.framePerSec << " fps");
    AnimatedWorld w;
    const ecs::Entity e = w.Spawn({bad, Entry("Run", 2, 60)});
    EXPECT_EQ(w.Play(e, 3), Held("", 3));
    w.Anim(e).ChangeAnimation("Run");
    EXPECT_EQ(w.Play(e, 2), Held("Run 0", 2));
  }
}

}  // namespace
