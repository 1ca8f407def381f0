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
  Step(2.0f);
  EXPECT_EQ(log, (scenetest::Log{"after"}));
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(SequenceTest, RefusesTweensWithoutAnEnd) {
  auto sequence = Tweens::CreateSequence();
  EXPECT_THROW(sequence.Append(Linear(0.0f, 1.0f, 1.0f).SetLoops(tween::ENDLESS)), std::logic_error);
}

}  // namespace
