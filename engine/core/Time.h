#pragma once
// Frame time of the game. Advanced once per frame by the Application; read everywhere.
// A long frame (a stall, a debugger stop) counts as at most MAX_DELTA, so timers never jump far.
#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/core/FixedStepper.h"

namespace core {

class Time {
 public:
  static constexpr float MAX_DELTA = 1.0f / 3.0f;
  static constexpr float FIXED_DELTA = static_cast<float>(FIXED_STEP_SECONDS);

  // Scaled delta of this frame: the capped real delta times the time scale.
  static float DeltaTime();
  // Capped real delta of this frame, whatever the time scale.
  static float UnscaledDeltaTime();
  static float SmoothDeltaTime();
  static float FixedDeltaTime() { return FIXED_DELTA; }
  // Sum of scaled deltas since the first frame.
  static float TimeSinceStart();
  // Sum of capped real deltas since the first frame.
  static float UnscaledTimeSinceStart();
  // Real time measured since start-up, uncapped.
  static float RealtimeSinceStartup();
  // The date and time for rules timed on the player's clock. A run on the fixed frame clock reads
  // the time it started plus the real time its frames have counted, so those rules play the same
  // however fast the machine runs it; other runs read the system clock.
  static std::chrono::system_clock::time_point ClockNow();
  // From now on ClockNow() counts the frames from `start`; nothing: the system clock again.
  static void CountClockFrom(std::optional<std::chrono::system_clock::time_point> start);
  // Frames begun so far; the first frame is 1.
  static std::int64_t FrameCount();
  // Fixed steps that this frame's scaled time completes (none at time scale 0).
  static int FixedStepsThisFrame();

  static float TimeScale();
  static void SetTimeScale(float scale);
  // Frames per second the windowed loop paces itself to; 0 or less runs unpaced.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // Starts a new frame that took `realDelta` seconds of real time.
  static void BeginFrame(float realDelta);
  // Back to the state before the first frame (a new run, a test).
  static void Reset();
};

}  // namespace core
