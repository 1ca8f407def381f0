/*
 * Runs whole frames of the application and checks what happens in them, in what order and at what
 * delta. Steps, routines and posted work write to one log, so a single comparison covers the order
 * of all of them. Other tests follow a run to its end, by frame count or by request, and compare
 * the date under a fixed and a measured clock. Time is shared state, so it is reset before a test
 * starts another application.
 */
#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/core/Platform.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/Time.h"

namespace {

using namespace core;

class ApplicationTest : public ::testing::Test {
 protected:
  // Records every step of a frame with the scaled delta it saw.
  void RecordSteps(Application& app) {
    const std::pair<FrameStep, const char*> steps[] = {
        {FrameStep::ReadDevices, "devices"}, {FrameStep::SceneUpdate, "update"},
        {FrameStep::World, "world"},         {FrameStep::SceneLateUpdate, "late"},
        {FrameStep::LateWork, "tweens"},     {FrameStep::Present, "present"},
        {FrameStep::FrameEnd, "end"},
    };
    for (const auto& [step, name] : steps) {
      app.AddStep(step, [this, n = std::string(name)] { Record(n); });
    }
  }
  // The delta is part of the entry, so a step that ran at the wrong time scale fails the
  // comparison too.
  void Record(const std::string& what) { log.push_back(what + ":" + std::to_string(Time::DeltaTime())); }

  std::vector<std::string> log;
};

// Waits twice per frame, so it logs once after the late update and once after present.
Routine Resumes(std::vector<std::string>& log) {
  while (true) {
    co_await NextFrame();
    log.push_back("routine:" + std::to_string(Time::DeltaTime()));
    co_await EndOfFrame();
    log.push_back("endOfFrame:" + std::to_string(Time::DeltaTime()));
  }
}

TEST_F(ApplicationTest, AFrameRunsItsStepsInOrderAndStillRunsThemAtTimeScaleZero) {
  Application app(FrameClock::Fixed);
  RecordSteps(app);
  app.Start();
  RoutineRunner::Persistent().Start(Resumes(log));
  const std::string d = std::to_string(Application::FIXED_REAL_DELTA);
  const std::string zero = std::to_string(0.0f);
  // No frame has begun when the first devices step runs, so its delta is zero; the other steps see
  // the new frame's delta.
  auto expected = [](const std::string& delta) {
    return std::vector<std::string>{"devices:0.000000", "update:" + delta, "world:" + delta,
                                    "late:" + delta, "routine:" + delta, "tweens:" + delta,
                                    "present:" + delta, "endOfFrame:" + delta, "queue:" + delta,
                                    "end:" + delta};
  };

  MainThread::Post([this] { Record("queue"); });
  app.RunFrame();
  auto first = expected(d);
  EXPECT_EQ(log, first);

  log.clear();
  Time::SetTimeScale(0.0f);
  // Posted work runs once, so each frame under test needs its own post.
  MainThread::Post([this] { Record("queue"); });
  app.RunFrame();
  // Devices are read before the new frame's time, so they still see the last delta.
  auto paused = expected(zero);
  paused[0] = "devices:" + d;
  EXPECT_EQ(log, paused);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), Application::FIXED_REAL_DELTA);
}

TEST_F(ApplicationTest, RunStopsAfterTheFrameCountOrAQuitRequestAndSaysQuitOnce) {
  int quits = 0;
  const auto token = Platform::Quitting().Subscribe([&] { ++quits; });
  {
    Application app(FrameClock::Fixed);
    int startups = 0;
    app.OnStartup([&] { ++startups; });
    EXPECT_EQ(app.Run(5), 0);
    EXPECT_EQ(Time::FrameCount(), 5);
    EXPECT_EQ(startups, 1);
    EXPECT_EQ(quits, 1);
  }
  {
    // Starts the count again, so frame 3 below is the third of this run.
    Time::Reset();
    Application app(FrameClock::Fixed);
    bool shutDown = false;
    app.AddStep(FrameStep::World, [&] {
      if (Time::FrameCount() == 3) app.RequestQuit();
    });
    app.OnShutdown([&] { shutDown = true; });
    app.Run(std::nullopt);
    EXPECT_EQ(Time::FrameCount(), 3);
    EXPECT_TRUE(shutDown);
    EXPECT_EQ(quits, 2);
  }
  // The handler refers to the local quits, so it must be removed before this test returns.
  Platform::Quitting().Unsubscribe(token);
}

TEST_F(ApplicationTest, TheDateOfAFixedClockMovesByItsFramesHoweverLongTheyTake) {
  using namespace std::chrono;
  constexpr int FRAMES = 3;
  constexpr milliseconds STALL{100};
  for (const FrameClock clock : {FrameClock::Fixed, FrameClock::Measured}) {
    SCOPED_TRACE(clock == FrameClock::Fixed ? "fixed" : "measured");
    Time::Reset();
    Application app(clock);
    app.RunFrame();
    // Taken after a first frame, so just the three frames of the loop are measured.
    const system_clock::time_point before = Time::ClockNow();
    for (int i = 0; i < FRAMES; ++i) {
      std::this_thread::sleep_for(STALL);
      app.RunFrame();
    }
    const double seconds = duration<double>(Time::ClockNow() - before).count();
    if (clock == FrameClock::Fixed) {
      // Three fixed deltas, however long the sleeps; the measured clock must instead show at least
      // the 300 ms slept.
      EXPECT_NEAR(seconds, FRAMES * Application::FIXED_REAL_DELTA, 1e-4);
    } else {
      EXPECT_GE(seconds, duration<double>(FRAMES * STALL).count());
    }
  }
}

}  // namespace
