// Cost of the tween step for a busy screen: 200 objects, each pulsing its scale (out-back,
// endless yoyo) and fading a tint; and the cost of a tween's whole life (start, run, complete),
// as panels opening and closing make many short ones.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneLoop.h"
#include "engine/tween/SceneTweens.h"
#include "engine/tween/Tweens.h"
#include "support/Figures.h"

namespace {

constexpr int OBJECTS = 200;
constexpr float FRAME = 1.0f / 60.0f;

std::vector<scene::GameObject*> MakeObjects() {
  std::vector<scene::GameObject*> objects;
  for (int i = 0; i < OBJECTS; ++i) objects.push_back(&scene::GameObject::Create("Widget"));
  return objects;
}

void AdvanceBusyScreen(benchmark::State& state) {
  std::vector<float> alphas(OBJECTS, 1.0f);
  for (int i = 0; auto* object : MakeObjects()) {
    tween::Scale(*object, 1.2f, 0.5f).SetEase(tween::Ease::OutBack).SetLoops(tween::ENDLESS, tween::LoopMode::Yoyo);
    float* alpha = &alphas[static_cast<std::size_t>(i++)];
    tween::Tweens::FromTo<float>(*object, 1.0f, 0.0f, 1.0f, [alpha](const float& a) { *alpha = a; })
        .SetLoops(tween::ENDLESS, tween::LoopMode::Yoyo);
  }
  for (auto _ : state) tween::Tweens::Advance(FRAME, FRAME);
  benchmark::DoNotOptimize(alphas.data());
  state.counters["tweens"] = static_cast<double>(tween::Tweens::ActiveCount());
  tween::Tweens::Reset();
  scene::SceneLoop::Reset();
}

void ShortTweenLives(benchmark::State& state) {
  const std::vector<scene::GameObject*> objects = MakeObjects();
  int completed = 0;
  for (auto _ : state) {
    for (auto* object : objects) tween::Scale(*object, 2.0f, 0.1f).OnComplete([&completed] { ++completed; });
    // A new tween's first step lays down its start; seven frames pass a tenth of a second.
    for (int frame = 0; frame < 8; ++frame) tween::Tweens::Advance(FRAME, FRAME);
  }
  if (tween::Tweens::ActiveCount() != 0) state.SkipWithError("tweens outlived their length");
  state.counters["lives"] = static_cast<double>(OBJECTS);
  benchmark::DoNotOptimize(completed);
  tween::Tweens::Reset();
  scene::SceneLoop::Reset();
}

}  // namespace

BENCHMARK(AdvanceBusyScreen)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(ShortTweenLives)->Unit(benchmark::kMicrosecond)->Repetitions(3);

int main(int argc, char** argv) {
  bench::FigureReporter reporter;
  bench::RunAll(argc, argv, reporter);
  if (const bench::Result* r = reporter.Find("AdvanceBusyScreen")) {
    bench::PrintFigure("tween_step_400_us", r->seconds * 1e6, "us");
    bench::PrintFigure("tween_step_ns_per_tween", r->seconds * 1e9 / r->counters.at("tweens"), "ns");
  }
  if (const bench::Result* r = reporter.Find("ShortTweenLives")) {
    bench::PrintFigure("tween_life_ns", r->seconds * 1e9 / r->counters.at("lives"), "ns");
  }
  return 0;
}
