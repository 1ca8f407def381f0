/*
 * Checks how core::Time turns a measured frame time into clocks and fixed steps. The real delta is
 * held between 0 and MAX_DELTA, then multiplied by the time scale, and the scaled result decides
 * how many fixed steps are due. State sits behind static calls, so a scale set once stays in force
 * for the frames that follow.
 */
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using core::Time;

class TimeTest : public ::testing::Test {};

struct DeltaCase {
  float realDelta;
  float timeScale;
  float scaled;
  float unscaled;
  int fixedSteps;
};

TEST_F(TimeTest, OneFrameDeltaIsCappedThenScaled) {
  const DeltaCase cases[] = {
      {1.0f / 60.0f, 1.0f, 1.0f / 60.0f, 1.0f / 60.0f, 1},
      {0.5f, 1.0f, Time::MAX_DELTA, Time::MAX_DELTA, 20},
      {0.5f, 0.5f, Time::MAX_DELTA * 0.5f, Time::MAX_DELTA, 10},
      {0.1f, 0.0f, 0.0f, 0.1f, 0},
      {-0.2f, 1.0f, 0.0f, 0.0f, 0},
  };
  for (const DeltaCase& c : cases) {
    // Without this, the scale and any fixed-step remainder of the previous case would carry over
    // and change the expected step count.
    Time::Reset();
    Time::SetTimeScale(c.timeScale);
    Time::BeginFrame(c.realDelta);
    SCOPED_TRACE(testing::Message() << "real " << c.realDelta << " scale " << c.timeScale);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), c.scaled);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), c.unscaled);
    EXPECT_EQ(Time::FixedStepsThisFrame(), c.fixedSteps);
  }
}

TEST_F(TimeTest, ClocksAddUpAcrossFrames) {
  Time::BeginFrame(0.25f);
  Time::SetTimeScale(0.0f);
  Time::BeginFrame(2.0f);
  EXPECT_EQ(Time::FrameCount(), 2);
  EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 0.25f);
  EXPECT_FLOAT_EQ(Time::UnscaledTimeSinceStart(), 0.25f + Time::MAX_DELTA);
  // Real time since start-up is what was measured, stalls included.
  EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 2.25f);
}

TEST_F(TimeTest, FixedStepsCarryTheRemainderToLaterFrames) {
  Time::SetTimeScale(0.5f);
  int steps = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Time::BeginFrame(1.0f / 60.0f);
    steps += Time::FixedStepsThisFrame();
  }
  // At half scale a frame adds 1/120 s, half a fixed step, so a step falls due on every second
  // frame and 60 frames give 30.
  EXPECT_EQ(steps, 30);
}

TEST_F(TimeTest, NegativeTimeScaleIsRefused) {
  EXPECT_THROW(Time::SetTimeScale(-1.0f), std::invalid_argument);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

}  // namespace
