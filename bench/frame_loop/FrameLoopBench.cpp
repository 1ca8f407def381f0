// Cost of one frame of the loop itself: a few scene objects with cheap steps, a few routines
// waiting a frame, a posted main-thread task, and empty module steps.
#include <benchmark/benchmark.h>

#include "support/Figures.h"

#include <cstdio>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/RoutineWaits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneLoop.h"

namespace {

constexpr int OBJECT_COUNT = 16;
// Spinners 0 to 3 run a routine and the other 12 do not.
constexpr int ROUTINE_COUNT = 4;

// The coroutine keeps the reference across every suspension, so the counter must outlive the
// routine. Spinner passes its own member. The loop has no exit of its own; the routine ends when
// its owner or the scene drops it.
core::Routine EveryFrame(int& ticks) {
  while (true) {
    co_await core::NextFrame();
    ++ticks;
  }
}

class Spinner : public scene::Component {
 public:
  explicit Spinner(bool withRoutine) : _withRoutine(withRoutine) {}
  void Start() override {
    if (_withRoutine) StartRoutine(EveryFrame(_ticks));
  }
  void Update() override { _angle += 0.01f; }
  void LateUpdate() override { GetGameObject().transform.localPosition.x = _angle; }

 private:
  bool _withRoutine;
  float _angle = 0.0f;
  int _ticks = 0;
};

void BM_FrameLoop(benchmark::State& state) {
  core::Log::SetMinimumLevel(core::LogLevel::Error);
  core::Application app(core::FrameClock::Fixed);
  scene::SceneLoop::Attach(app);
  for (auto step : {core::FrameStep::ReadDevices, core::FrameStep::World, core::FrameStep::LateWork,
                    core::FrameStep::Present}) {
    app.AddStep(step, [] {});
  }
  app.Start();
  for (int i = 0; i < OBJECT_COUNT; ++i) {
    scene::GameObject::Create("Spinner" + std::to_string(i)).AddComponent<Spinner>(i < ROUTINE_COUNT);
  }
  // One frame runs before timing, so that first-frame work such as starting the components and
  // their routines is not counted.
  app.RunFrame();
  for (auto _ : state) {
    // Posted anew for each iteration and before RunFrame, so that each measured frame has one task
    // waiting.
    core::MainThread::Post([] {});
    app.RunFrame();
  }
  // The scene loop is reached through static calls, and the library may call this function several
  // times to settle on an iteration count. Resetting here, while app still exists, keeps one
  // call's objects out of the next.
  scene::SceneLoop::Reset();
}
BENCHMARK(BM_FrameLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  bench::FigureReporter reporter;
  bench::RunAll(argc, argv, reporter);
  if (const bench::Result* r = reporter.Find("BM_FrameLoop")) {
    bench::PrintFigure("frame_loop_overhead_us", r->seconds * 1e6, "us", 3);
  }
  return 0;
}
