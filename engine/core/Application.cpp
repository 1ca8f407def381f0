/*
 * Drives the program frame by frame. Modules register work by step, and RunFrame runs the steps in
 * a fixed order, with the clock, the routines and the main thread's queue served in between. Run
 * repeats this until a quit request or the frame limit, then signals quitting and shutdown.
 */
#include "engine/core/Application.h"

#include <chrono>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/core/Platform.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"

namespace core {
namespace {

std::int64_t NowNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

Application::Application(FrameClock clock) : _clock(clock) {}

void Application::AddStep(FrameStep step, Work work) {
  _steps[static_cast<std::size_t>(step)].push_back(std::move(work));
}

void Application::OnStartup(Work work) { _startup.Subscribe(std::move(work)); }
void Application::OnShutdown(Work work) { _shutdown.Subscribe(std::move(work)); }

void Application::Start() {
  // Run and RunFrame both come through here. The flag is set before the handlers run, so startup
  // happens once even if a handler runs a frame.
  if (_started) return;
  _started = true;
  _lastFrameNanos = NowNanos();
  if (_clock == FrameClock::Fixed) Time::CountClockFrom(std::chrono::system_clock::now());
  _startup.Invoke();
}

void Application::RunStep(FrameStep step) {
  // Work added during a step (a module wiring itself late) joins from the next frame.
  auto& works = _steps[static_cast<std::size_t>(step)];
  const std::size_t count = works.size();
  for (std::size_t i = 0; i < count; ++i) works[i]();
}

float Application::MeasureRealDelta() {
  if (_clock == FrameClock::Fixed) return FIXED_REAL_DELTA;
  const std::int64_t now = NowNanos();
  const float delta = static_cast<float>(static_cast<double>(now - _lastFrameNanos) * 1e-9);
  _lastFrameNanos = now;
  return delta;
}

void Application::RunFrame() {
  Start();
  RunStep(FrameStep::ReadDevices);
  Time::BeginFrame(MeasureRealDelta());
  RunStep(FrameStep::SceneUpdate);
  RunStep(FrameStep::World);
  RunStep(FrameStep::SceneLateUpdate);
  RoutineRunner::ResumeFrame();
  RunStep(FrameStep::LateWork);
  RunStep(FrameStep::Present);
  RunStep(FrameStep::Audio);
  RoutineRunner::ResumeEndOfFrame();
  MainThread::Drain();
  RunStep(FrameStep::FrameEnd);
}

void Application::PaceFrame() {
  const int target = Time::TargetFrameRate();
  if (_clock != FrameClock::Measured || target <= 0) return;
  const std::int64_t frameNanos = 1'000'000'000 / target;
  // Counted from the last measured frame: at a target of 60 a frame has 16,666,666 ns, so 10 ms
  // after that measurement about 6.7 ms are slept. Run paces before RunFrame measures, so the
  // sleep is part of the new delta.
  const std::int64_t wait = _lastFrameNanos + frameNanos - NowNanos();
  if (wait > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
}

int Application::Run(std::optional<std::int64_t> maxFrames) {
  Start();
  std::int64_t frames = 0;
  // A limit of 0 runs no frames, yet the startup and shutdown handlers are still called.
  while (!_quitRequested && (!maxFrames || frames < *maxFrames)) {
    PaceFrame();
    RunFrame();
    ++frames;
  }
  Platform::Quitting().Invoke();
  _shutdown.Invoke();
  return 0;
}

}  // namespace core
