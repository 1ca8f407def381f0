/*
 * Keeps the frame clock in the current Context. BeginFrame turns one measured delta into the real,
 * unscaled, scaled and smoothed times and the fixed step count; the getters return those stored
 * values, so they stay the same until the next BeginFrame.
 */
#include "engine/core/Time.h"

#include "engine/core/Context.h"
#include "engine/core/FixedStepper.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace core {
namespace {

// How much of a new delta enters the smoothed delta each frame.
constexpr float SMOOTHING = 0.2f;
constexpr int DEFAULT_TARGET_FRAME_RATE = 60;

struct State {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float smoothDeltaTime = 0.0f;
  float timeSinceStart = 0.0f;
  float unscaledTimeSinceStart = 0.0f;
  float realtimeSinceStartup = 0.0f;
  FixedStepper fixedStepper;
  int fixedSteps = 0;
  std::int64_t frameCount = 0;
  float timeScale = 1.0f;
  int targetFrameRate = DEFAULT_TARGET_FRAME_RATE;
  std::optional<std::chrono::system_clock::time_point> clockStart;
};

State& TheState() { return Context::Current().Get<State>(); }

}  // namespace

float Time::DeltaTime() { return TheState().deltaTime; }
float Time::UnscaledDeltaTime() { return TheState().unscaledDeltaTime; }
float Time::SmoothDeltaTime() { return TheState().smoothDeltaTime; }
float Time::TimeSinceStart() { return TheState().timeSinceStart; }
float Time::UnscaledTimeSinceStart() { return TheState().unscaledTimeSinceStart; }
float Time::RealtimeSinceStartup() { return TheState().realtimeSinceStartup; }
std::chrono::system_clock::time_point Time::ClockNow() {
  const State& state = TheState();
  // Without a start point this reads the system clock. With one, the result is that start plus the
  // real time counted so far, so it moves only when BeginFrame runs.
  if (!state.clockStart) return std::chrono::system_clock::now();
  const std::chrono::duration<double> counted(state.realtimeSinceStartup);
  return *state.clockStart + std::chrono::duration_cast<std::chrono::system_clock::duration>(counted);
}

void Time::CountClockFrom(std::optional<std::chrono::system_clock::time_point> start) { TheState().clockStart = start; }

std::int64_t Time::FrameCount() { return TheState().frameCount; }
int Time::FixedStepsThisFrame() { return TheState().fixedSteps; }
float Time::TimeScale() { return TheState().timeScale; }
int Time::TargetFrameRate() { return TheState().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { TheState().targetFrameRate = framesPerSecond; }

void Time::SetTimeScale(float scale) {
  // Written as a negated comparison so that NaN, which fails every comparison, is rejected along
  // with negative values.
  if (!(scale >= 0.0f)) throw std::invalid_argument("time scale must be 0 or more, got " + std::to_string(scale));
  TheState().timeScale = scale;
}

void Time::BeginFrame(float realDelta) {
  State& state = TheState();
  const float measured = std::max(realDelta, 0.0f);
  // After a long stall, game time moves on by no more than MAX_DELTA while realtimeSinceStartup
  // takes the full measured delta. The cap comes before scaling, so a time scale of 2 can still
  // give a deltaTime of twice MAX_DELTA.
  const float capped = std::min(measured, MAX_DELTA);
  state.realtimeSinceStartup += measured;
  state.unscaledDeltaTime = capped;
  state.deltaTime = capped * state.timeScale;
  state.unscaledTimeSinceStart += capped;
  state.timeSinceStart += state.deltaTime;
  // The first frame has no earlier value to blend with and takes its delta whole. Later, a
  // smoothed 0.010 and a new delta of 0.020 give 0.012.
  state.smoothDeltaTime = state.frameCount == 0
                              ? state.deltaTime
                              : state.smoothDeltaTime + (state.deltaTime - state.smoothDeltaTime) * SMOOTHING;
  state.fixedSteps = state.fixedStepper.Advance(state.deltaTime);
  // Raised last, so the test for 0 above holds in the first frame, which then runs as number 1.
  ++state.frameCount;
}

// Also drops the time scale, target frame rate, clock start and the stepper's remainder.
void Time::Reset() { TheState() = State{}; }

}  // namespace core
