/*
 * Checks how a sequence plays its parts: in order, joined, looped, on its own clock and after a
 * kill. SequenceTest adds named delayed calls to the TweenTest fixture, so the order of completion
 * can be read from a log. Time moves only by hand, through Step or Advance, and timed tests start
 * with Step(0.0f) because the first step lays down the start without using up time.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"

namespace {

using namespace tweentest;
using tween::Tweens;

class SequenceTest : public TweenTest {
 protected:
  // The name is captured by value, because the call runs long after this function has returned.
  tween::TweenHandle Logged(const std::string& name, float duration) {
    return Tweens::DelayedCall(*owner, duration, [this, name] { log.push_back(name); });
  }
  // What has completed after `seconds` more.
  scenetest::Log After(float seconds) {
    Step(seconds);
    return log;
  }
};

TEST_F(SequenceTest, PartsRunInOrderAndJoinedOnesTogether) {
  auto sequence = Tweens::CreateSequence();
  // On the sequence's clock, a and the call end at 1, c at 1.5, b at 2, the interval at 3 and d at
  // 3.5. The steps below stop at 0.9, 2.0 minus 0.9 = 1.1, 1.6, 2.1, 3.0 and 4.0.
  sequence.Append(Logged("a", 1.0f))
      .AppendCallback([this] { log.push_back("call"); })
      .Append(Logged("b", 1.0f))
      .Join(Logged("c", 0.5f))
      .AppendInterval(1.0f)
      .Append(Logged("d", 0.5f))
      .OnComplete([this] { log.push_back("done"); });
  Step(0.0f);
  EXPECT_EQ(After(0.9f), (scenetest::Log{}));
  EXPECT_EQ(After(0.2f), (scenetest::Log{"a", "call"}));
  EXPECT_EQ(After(0.5f), (scenetest::Log{"a", "call", "c"}));
  EXPECT_EQ(After(0.5f), (scenetest::Log{"a", "call", "c", "b"}));
  EXPECT_EQ(After(0.9f), (scenetest::Log{"a", "call", "c", "b"}));
  EXPECT_EQ(After(1.0f), (scenetest::Log{"a", "call", "c", "b", "d", "done"}));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, PartsFollowTheSequenceClockNotTheirOwn) {
  auto sequence = Tweens::CreateSequence();
  sequence.Append(Linear(0.0f, 1.0f, 1.0f).SetTimeMode(tween::TimeMode::Real))
      .SetTimeMode(tween::TimeMode::Scaled);
  Step(0.0f);
  // The first argument is real time, the second scaled. The part asked for real time, yet only the
  // scaled step may move it.
  Tweens::Advance(0.5f, 0.0f);
  EXPECT_FLOAT_EQ(value, 0.0f);
  Tweens::Advance(0.0f, 0.5f);
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(SequenceTest, KillingTheSequenceStopsItsPartsAndAPartsTargetGoingStopsOnlyThatPart) {
  auto killed = Tweens::CreateSequence();
  killed.Append(Logged("a", 1.0f));
  scene::GameObject& other = scene::GameObject::Create("Other");
  auto kept = Tweens::CreateSequence();
  kept.Append(Tweens::DelayedCall(other, 0.5f, [this] { log.push_back("gone"); }))
      .Append(Tweens::DelayedCall(0.5f, [this] { log.push_back("after"); }));
  Step(0.0f);
  killed.Kill();
  scene::Destroy(other);
  // Long enough for both half-second parts of the kept sequence, and for the killed one had it
  // still been running.
  Step(2.0f);
  EXPECT_EQ(log, (scenetest::Log{"after"}));
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(SequenceTest, ALoopedSequenceReplaysEveryPartInEachCycle) {
  // A move over [0, 1], a call at 1, a rest over [1, 2]; value after each step.
  struct Case {
    tween::LoopMode mode;
    std::vector<float> values;
    std::size_t calls;
  };
  // A cycle lasts 2 s. At 2.5 s a restart is halfway through the move again, at 0.5, while a yoyo
  // is going back through the rest, still at 1. Three cycles end at 6 s, so the last step runs
  // past the end.
  const float steps[] = {1.5f, 1.0f, 1.0f, 1.0f, 3.0f};  // to 1.5, 2.5, 3.5, 4.5, 7.5 s
  for (const Case& c : {Case{tween::LoopMode::Restart, {1.0f, 0.5f, 1.0f, 0.5f, 1.0f}, 3},
                        Case{tween::LoopMode::Yoyo, {1.0f, 1.0f, 0.5f, 0.5f, 1.0f}, 0}}) {
    SCOPED_TRACE(c.mode == tween::LoopMode::Restart ? "restart" : "yoyo");
    log.clear();
    auto sequence = Tweens::CreateSequence();
    sequence.Append(Linear(0.0f, 1.0f, 1.0f)).AppendCallback([this] { log.push_back("call"); }).AppendInterval(1.0f);
    sequence.Handle().SetLoops(3, c.mode);
    Step(0.0f);
    std::vector<float> values;
    for (float seconds : steps) {
      Step(seconds);
      values.push_back(value);
    }
    EXPECT_EQ(values, c.values);
    EXPECT_FALSE(sequence.IsActive());
    // Each pass calls once.
    if (c.mode == tween::LoopMode::Restart) {
      EXPECT_EQ(log.size(), c.calls);
    }
  }
}

TEST_F(SequenceTest, RefusesTweensWithoutAnEnd) {
  auto sequence = Tweens::CreateSequence();
  EXPECT_THROW(sequence.Append(Linear(0.0f, 1.0f, 1.0f).SetLoops(tween::ENDLESS)), std::logic_error);
}

}  // namespace
