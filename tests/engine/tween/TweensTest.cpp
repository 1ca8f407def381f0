/*
 * Checks tweens from creation to completion, a kill or the loss of their target, using the
 * fixture's owner object and its float value. Step advances the tweens alone by an exact amount,
 * while Frames runs whole frames, where the time scale counts. Either way a new tween's first step
 * only sets its start, hence the opening Step(0.0f) or the one extra frame. With a linear curve
 * the expected value is simply the elapsed share of the way.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/core/Time.h"
#include "engine/tween/SceneTweens.h"

namespace {

using namespace tweentest;
using tween::ENDLESS;
using tween::LoopMode;
using tween::TimeMode;
using tween::Tweens;

class TweensTest : public TweenTest {};

TEST_F(TweensTest, LaysDownTheStartAtOnceThenRunsToTheEndAndCompletesOnce) {
  int completions = 0;
  auto handle = Linear(2.0f, 4.0f, 1.0f).OnComplete([&] { ++completions; });
  Step(0.5f);  // a new tween's first step only sets its start
  EXPECT_FLOAT_EQ(value, 2.0f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 3.0f);
  Step(5.0f);
  EXPECT_FLOAT_EQ(value, 4.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(handle.IsActive());
  Step(1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweensTest, LoopsYoyoAndRestart) {
  struct Case {
    int cycles;
    LoopMode mode;
    std::vector<float> expected;  // after each further quarter second
  };
  // Each step is half of a 0.5 s cycle. In the restart row the second value is 0, not 1: a time
  // exactly on the border belongs to the next cycle, and only the last cycle rests on its end
  // value.
  const Case cases[] = {
      {ENDLESS, LoopMode::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 0.0f}},
      {2, LoopMode::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}},
      {2, LoopMode::Restart, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f}},
      {0, LoopMode::Yoyo, {0.5f, 1.0f, 1.0f}},  // no cycles at all still plays once
  };
  for (const Case& c : cases) {
    auto handle = Linear(0.0f, 1.0f, 0.5f).SetLoops(c.cycles, c.mode);
    Step(0.0f);
    std::vector<float> seen;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      Step(0.25f);
      seen.push_back(value);
    }
    EXPECT_EQ(seen, c.expected) << "cycles " << c.cycles;
    EXPECT_EQ(handle.IsActive(), c.cycles == ENDLESS);
    // An endless tween would otherwise go on writing to value during the next case.
    handle.Kill();
  }
}

TEST_F(TweensTest, ALongFrameLandsInTheRightCycle) {
  Linear(0.0f, 1.0f, 1.0f).SetLoops(ENDLESS, LoopMode::Yoyo);
  Step(0.0f);
  // The fourth cycle runs from 1 back to 0, so a quarter of it gives 1 - 0.25 = 0.75.
  Step(3.25f);  // three cycles done, the fourth (backwards) a quarter in
  EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweensTest, RealTimeRunsAtTimeScaleZeroAndScaledTimeStands) {
  float scaled = -1.0f;
  Linear(0.0f, 1.0f, 1.0f);
  Tweens::FromTo<float>(*owner, 0.0f, 1.0f, 1.0f, [&](const float& v) { scaled = v; })
      .SetEase(tween::Ease::Linear)
      .SetTimeMode(TimeMode::Scaled);
  core::Time::SetTimeScale(0.0f);
  Frames(31);  // the first frame lays the starts down
  EXPECT_NEAR(value, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  core::Time::SetTimeScale(1.0f);
  // The real tween had half its second left and finishes; the scaled one stood still until now and
  // only gets halfway.
  Frames(30);
  EXPECT_NEAR(value, 1.0f, 1e-4f);
  EXPECT_NEAR(scaled, 0.5f, 1e-4f);
}

TEST_F(TweensTest, TheProjectDefaultTimeModeAppliesToTweensMadeAfterIt) {
  EXPECT_EQ(Tweens::DefaultTimeMode(), TimeMode::Real);
  // Has to come before the tween is made. The value of 0 below shows that the start was laid down
  // but no scaled time passed.
  Tweens::SetDefaultTimeMode(TimeMode::Scaled);
  Linear(0.0f, 1.0f, 1.0f);
  core::Time::SetTimeScale(0.0f);
  Frames(10);
  EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(TweensTest, ATweenWhoseTargetIsDestroyedIsDroppedUntouched) {
  int calls = 0;
  int completions = 0;
  Tweens::FromTo<float>(*owner, 0.0f, 1.0f, 1.0f, [&](const float&) { ++calls; }).OnComplete([&] { ++completions; });
  // A shortcut's setter writes into the object itself: ASan sees any write after it is freed.
  scene::GameObject& mover = scene::GameObject::Create("Mover");
  auto move = tween::LocalMove(mover, float3(5.0f), 1.0f);
  // Gets both tweens under way, so that the destruction below hits running ones.
  Frames(10);
  const int callsBefore = calls;
  scene::Destroy(*owner);
  scene::Destroy(mover);
  // Already false here, before another frame has run.
  EXPECT_FALSE(move.IsActive());
  Frames(100);
  EXPECT_EQ(calls, callsBefore);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweensTest, ADestroyedTargetStartsNothing) {
  // The reference is taken while the object still exists, so FromTo receives a target that has
  // since gone.
  scene::Ref<scene::Object> gone(*owner);
  scene::Destroy(*owner);
  auto handle = Tweens::FromTo<float>(gone, 0.0f, 1.0f, 1.0f, [](const float&) { FAIL(); });
  EXPECT_FALSE(handle.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweensTest, KillIsSafeOnEmptyAndFinishedHandlesAndNeverReachesANewerTween) {
  tween::TweenHandle empty;
  empty.Kill();
  empty.SetEase(tween::Ease::OutBack).SetLoops(3);
  EXPECT_FALSE(empty.IsActive());

  auto finished = Linear(0.0f, 1.0f, 0.1f);
  Step(0.0f);
  Step(1.0f);
  // Made after the first tween has finished, so the old handle outlives its own tween while a
  // newer one is active.
  auto running = Linear(0.0f, 1.0f, 1.0f);
  finished.Kill();
  finished.Kill();
  EXPECT_TRUE(running.IsActive());
  running.Kill();
  EXPECT_FALSE(running.IsActive());
}

TEST_F(TweensTest, KillOnATargetStopsOnlyItsTweensWithoutCompleting) {
  scene::GameObject& other = scene::GameObject::Create("Other");
  int completions = 0;
  Linear(0.0f, 1.0f, 1.0f).OnComplete([&] { ++completions; });
  tween::Scale(*owner, 2.0f, 1.0f).OnComplete([&] { ++completions; });
  tween::Scale(other, 2.0f, 1.0f);
  // The count covers the two tweens on the owner, not the one on the other object.
  EXPECT_EQ(Tweens::Kill(*owner), 2);
  Step(0.0f);
  Step(2.0f);
  EXPECT_EQ(completions, 0);
  EXPECT_FLOAT_EQ(other.transform.localScale.x, 2.0f);
  // The owner's tween was killed before its first step, so its scale was never touched.
  EXPECT_FLOAT_EQ(owner->transform.localScale.x, 1.0f);

  tween::Scale(other, 3.0f, 1.0f);
  Tweens::KillAll();
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweensTest, ADelayedTweenReadsItsStartWhenItBegins) {
  auto& position = owner->transform.localPosition;
  tween::LocalMove(*owner, tween::Axis::Y, 10.0f, 1.0f).SetEase(tween::Ease::Linear).SetDelay(0.5f);
  Step(0.0f);
  Step(0.25f);
  EXPECT_FLOAT_EQ(position.y, 0.0f);
  // Moved during the delay. The tween begins at 0.5 s and reads 4 as its start, so halfway to 10
  // it stands at 7. A start read at creation would give 5.
  position.y = 4.0f;
  Step(0.25f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(position.y, 7.0f);
}

TEST_F(TweensTest, DelayedCallsRunOnceAndOnlyWhileTheirOwnerLives) {
  std::vector<std::string> calls;
  Tweens::DelayedCall(0.5f, [&] { calls.push_back("free"); });
  Tweens::DelayedCall(*owner, 0.5f, [&] { calls.push_back("owned"); });
  Step(0.0f);
  Step(0.4f);
  EXPECT_TRUE(calls.empty());
  scene::Destroy(*owner);
  Step(0.2f);
  Step(1.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"free"}));
}

TEST_F(TweensTest, ACompletionMayStartTheNextTween) {
  // The new tween is added while the tweens are being stepped, so stepping has to cope with
  // additions made by a completion.
  Linear(0.0f, 1.0f, 0.5f).OnComplete([this] { Linear(1.0f, 3.0f, 1.0f); });
  Step(0.0f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 1.0f);
  Step(0.5f);  // the new tween lays down its start
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 2.0f);
}

TEST_F(TweensTest, RotationAtASpeedRestartsFromItsStart) {
  // Based on speed, the 10 means degrees per second rather than seconds: 180 / 10 makes a cycle of
  // 18 s.
  tween::RotateZ(*owner, 180.0f, 10.0f).SetSpeedBased().SetEase(tween::Ease::Linear).SetLoops(ENDLESS);
  const auto degrees = [this] {
    const quaternion q = owner->transform.localRotation;
    // For a turn about z, q.z is the sine and q.w the cosine of half the angle, hence the
    // doubling.
    return glm::degrees(2.0f * std::atan2(q.z, q.w));
  };
  Step(0.0f);
  Step(9.0f);
  EXPECT_NEAR(degrees(), 90.0f, 1e-3f);
  Step(13.5f);  // 18 s a turn: 4.5 s into the second
  EXPECT_NEAR(degrees(), 45.0f, 1e-3f);
}

TEST_F(TweensTest, MoveReachesAWorldPositionUnderAMovedAndScaledParent) {
  scene::GameObject& child = owner->CreateChild("Child");
  owner->transform.localPosition = float3(10.0f, 0.0f, 0.0f);
  owner->transform.localScale = float3(2.0f);
  tween::Move(child, float3(14.0f, 2.0f, 0.0f), 1.0f);
  Step(0.0f);
  Step(1.0f);
  // The parent sits at x = 10 with scale 2, so world (14, 2) is local ((14 - 10) / 2, 2 / 2) = (2,
  // 1).
  EXPECT_NEAR(child.transform.localPosition.x, 2.0f, 1e-5f);
  EXPECT_NEAR(child.transform.localPosition.y, 1.0f, 1e-5f);
}

TEST_F(TweensTest, OutBackOvershootsThenSettlesOnTheEnd) {
  owner->transform.localScale = float3(0.0f);
  tween::Scale(*owner, 1.0f, 0.5f).SetEase(tween::Ease::OutBack);
  float peak = 0.0f;
  // Goes frame by frame because one long step would jump over the peak; 40 frames also leave time
  // to settle.
  for (int frame = 0; frame < 40; ++frame) {
    Frames(1);
    peak = std::max(peak, owner->transform.localScale.x);
  }
  EXPECT_GT(peak, 1.09f);
  EXPECT_LT(peak, 1.1001f);
  EXPECT_FLOAT_EQ(owner->transform.localScale.x, 1.0f);
}

}  // namespace
