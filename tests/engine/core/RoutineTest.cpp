/*
 * Drives routines frame by frame and checks when each wait ends, how routines stop and what an
 * exception does. Frame advances time, then resumes the frame waits and after them the
 * end-of-frame waits, through static calls that reach the fixture's runner and others alike. A
 * routine runs up to its first wait inside Start, before another frame has passed. Several
 * routines log the frame number they reached, so the expected logs double as timing checks.
 */
#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/Time.h"

namespace {

using namespace core;

class RoutineTest : public ::testing::Test {
 protected:
  // The routine passes of one frame, as the frame loop runs them.
  static void Frame(float realDelta = 1.0f / 60.0f) {
    // Time must move first: the resumed routines read the new frame's count.
    Time::BeginFrame(realDelta);
    RoutineRunner::ResumeFrame();
    RoutineRunner::ResumeEndOfFrame();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  RoutineRunner runner;
  std::vector<std::string> log;
};

// tag is taken by value, so it lives in the routine and survives the call; log is a reference and
// must outlive the routine.
Routine WaitThenLog(std::vector<std::string>& log, std::string tag, float seconds, bool realtime) {
  if (realtime) {
    co_await WaitForSecondsRealtime(seconds);
  } else {
    co_await WaitForSeconds(seconds);
  }
  log.push_back(tag + "@" + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, ScaledWaitsStandAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
  runner.Start(WaitThenLog(log, "scaled", 0.5f, false));
  runner.Start(WaitThenLog(log, "real", 0.5f, true));
  Time::SetTimeScale(0.0f);
  Frames(60);
  // Half a second is 30 frames of 1/60 s. At scale zero the scaled wait gains nothing in 60
  // frames, so it ends 30 frames later, at 90.
  EXPECT_EQ(log, (std::vector<std::string>{"real@30"}));
  Time::SetTimeScale(1.0f);
  Frames(29);
  EXPECT_EQ(log.size(), 1u);
  Frame();
  EXPECT_EQ(log.back(), "scaled@90");
  EXPECT_EQ(runner.Count(), 0u);
}

Routine FramePhases(std::vector<std::string>& log) {
  log.push_back("begin@" + std::to_string(Time::FrameCount()));
  co_await NextFrame();
  log.push_back("next@" + std::to_string(Time::FrameCount()));
  co_await EndOfFrame();
  log.push_back("end@" + std::to_string(Time::FrameCount()));
  co_await EndOfFrame();
  log.push_back("end@" + std::to_string(Time::FrameCount()));
  // A wait of zero seconds still lasts until the next frame: begun in frame 3, it ends in 4.
  co_await WaitForSeconds(0.0f);
  log.push_back("zero@" + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, FrameWaitsNeverEndInTheFrameThatBeganThem) {
  Frame();
  runner.Start(FramePhases(log));
  Frames(4);
  EXPECT_EQ(log, (std::vector<std::string>{"begin@1", "next@2", "end@2", "end@3", "zero@4"}));
}

Routine AwaitValue(std::future<int> future, int& out, std::vector<std::string>& log) {
  try {
    // A failed future throws its exception here, inside the routine, where the handler below
    // catches it.
    out = co_await Await(std::move(future));
    log.push_back("value");
  } catch (const std::runtime_error& e) {
    log.push_back(e.what());
  }
}

TEST_F(RoutineTest, FuturesArePolledEachFrameAndDeliverValueOrError) {
  std::promise<int> ok;
  std::promise<int> failing;
  int value = 0;
  int unused = 0;
  runner.Start(AwaitValue(ok.get_future(), value, log));
  runner.Start(AwaitValue(failing.get_future(), unused, log));
  // Neither promise is settled yet, so these frames pass with both routines still waiting.
  Frames(3);
  EXPECT_TRUE(log.empty());
  std::thread worker([&] {
    ok.set_value(7);
    failing.set_exception(std::make_exception_ptr(std::runtime_error("refused")));
  });
  worker.join();
  Frame();
  EXPECT_EQ(value, 7);
  EXPECT_EQ(log, (std::vector<std::string>{"value", "refused"}));
}

Routine Throws() {
  co_await NextFrame();
  throw std::runtime_error("broken routine");
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsRoutine) {
  LogCapture capture;
  runner.Start(Throws());
  const RoutineId other = runner.Start(WaitThenLog(log, "other", 10.0f, false));
  Frames(2);
  EXPECT_TRUE(capture.Contains("broken routine"));
  EXPECT_TRUE(runner.IsRunning(other));
  EXPECT_EQ(runner.Count(), 1u);
}

struct Flag {
  bool& destroyed;
  // Runs when the routine's locals are destroyed, which shows that a stopped routine is cleaned up
  // and not just left waiting.
  ~Flag() { destroyed = true; }
};

Routine Forever(bool& destroyed, int& ticks) {
  Flag flag{destroyed};
  while (true) {
    ++ticks;
    co_await NextFrame();
  }
}

Routine StopsOthers(RoutineRunner& runner, std::vector<RoutineId>& targets) {
  co_await NextFrame();
  // The targets are stopped in the middle of a pass, while the runner is resuming routines.
  for (RoutineId id : targets) runner.Stop(id);
  co_await NextFrame();
}

TEST_F(RoutineTest, StopOneStopAllAndStopFromInsideAPass) {
  bool aGone = false, bGone = false, cGone = false;
  int aTicks = 0, bTicks = 0, cTicks = 0;
  const RoutineId a = runner.Start(Forever(aGone, aTicks));
  const RoutineId b = runner.Start(Forever(bGone, bTicks));
  runner.Start(Forever(cGone, cTicks));

  runner.Stop(a);
  EXPECT_TRUE(aGone);
  EXPECT_FALSE(runner.IsRunning(a));

  std::vector<RoutineId> targets{b};
  runner.Start(StopsOthers(runner, targets));
  Frame();
  EXPECT_TRUE(bGone);
  // One tick inside Start and one in the frame; stopping b did not make the pass skip c.
  EXPECT_EQ(cTicks, 2);

  runner.StopAll();
  EXPECT_TRUE(cGone);
  EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(RoutineTest, RoutinesEndWithTheirRunner) {
  bool gone = false;
  int ticks = 0;
  {
    RoutineRunner owner;
    owner.Start(Forever(gone, ticks));
    Frame();
  }
  EXPECT_TRUE(gone);
  Frame();
  // The first tick came in Start, the second in the one frame before the runner went.
  EXPECT_EQ(ticks, 2);
}

Routine Inner(std::vector<std::string>& log) {
  log.push_back("inner start");
  // 0.05 s is three frames of 1/60 s, so the wait ends in frame 3 and Outer goes on in that same
  // frame.
  co_await WaitForSeconds(0.05f);
  log.push_back("inner end@" + std::to_string(Time::FrameCount()));
}

Routine Outer(std::vector<std::string>& log) {
  co_await Inner(log);
  log.push_back("outer@" + std::to_string(Time::FrameCount()));
  // The log holds three entries by then, so the condition stays false and Outer still counts as
  // running.
  co_await WaitUntil([&log] { return log.size() > 5; });
  log.push_back("never");
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsInTheOutersPlace) {
  RoutineRunner::Persistent().Start(Outer(log));
  Frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"inner start", "inner end@3", "outer@3"}));
  EXPECT_EQ(RoutineRunner::Persistent().Count(), 1u);
}

}  // namespace
