#pragma once
// The frame loop. RunFrame does, in order:
//   1 ReadDevices        input and window events
//   2 (time)             real delta measured and capped, scaled by the time scale
//   3 SceneUpdate        scene objects: Start of new components, FixedUpdate, Update
//   4 World              the entity world
//   5 SceneLateUpdate    scene objects: LateUpdate; then routines resume; then LateWork (tweens)
//   6 Present            transforms composed, render, present
//   6b Audio             the sound of the frame
//   7 (end of frame)     end-of-frame routines, main-thread queue; then FrameEnd (removal of
//                        destroyed objects, scene loads)
// Modules add their work to a step; work of one step runs in the order it was added.
// A headless run uses a fixed real delta, so it repeats exactly from its seed and input.
#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "engine/core/Action.h"
#include "engine/core/Time.h"

namespace core {

enum class FrameStep { ReadDevices, SceneUpdate, World, SceneLateUpdate, LateWork, Present, Audio, FrameEnd };

enum class FrameClock { Fixed, Measured };

class Application {
 public:
  // A fixed clock's frame lasts one fixed step.
  static constexpr float FIXED_REAL_DELTA = Time::FIXED_DELTA;
  using Work = std::function<void()>;

  explicit Application(FrameClock clock);

  void AddStep(FrameStep step, Work work);
  // Runs once, before the first frame (the scene layer loads its first scene here).
  void OnStartup(Work work);
  // Runs once, after the quit notice.
  void OnShutdown(Work work);

  void Start();
  void RunFrame();
  // Start, then frames until a quit request or `maxFrames`; then the quit notice and shutdown.
  int Run(std::optional<std::int64_t> maxFrames);

  // Thread-safe; the loop ends after the frame that is running.
  void RequestQuit() { _quitRequested = true; }
  bool QuitRequested() const { return _quitRequested; }
  FrameClock Clock() const { return _clock; }

 private:
  static constexpr std::size_t STEP_COUNT = static_cast<std::size_t>(FrameStep::FrameEnd) + 1;

  void RunStep(FrameStep step);
  float MeasureRealDelta();
  void PaceFrame();

  FrameClock _clock;
  // A deque keeps running work in place while work is added to its step.
  std::array<std::deque<Work>, STEP_COUNT> _steps;
  Action<> _startup;
  Action<> _shutdown;
  bool _started = false;
  std::atomic<bool> _quitRequested = false;
  std::int64_t _lastFrameNanos = 0;
};

}  // namespace core
