// A whole frame of the first chapter's world at the limits a run reaches (see CrowdedRun.h).
// Each measured frame is one world update of exactly one fixed step plus the host's transform
// compose.
//
// The physics step's own share is taken from a system observer on the world, so the systems
// figure is the frame without it (playbacks and compose included) while contacts stay as played.
//
// Beside it, the bar: the same crowd as raw Box2D bodies (RawCrowd.h), and a ten-times crowd at
// the cap's density (the game's crowd spread set for it), since the as-brought 10k crowd is
// crushed into the cap's spawn ring.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "Gameplay/Scripts/Tags/EnemyTag.h"
#include "bench/support/CrowdedRun.h"
#include "bench/support/Figures.h"
#include "bench/run_frame/RawCrowd.h"
#include "engine/ecs/JobThreads.h"
#include "engine/physics/PhysicsStepSystem.h"

namespace {

using bench::Arrival;
using bench::CrowdedRun;

constexpr int MEASURED_FRAMES = 600;
constexpr int MEASURED_FRAMES_10K = 60;

struct FrameTimes {
  std::vector<double> frame;    // seconds
  std::vector<double> physics;  // seconds of the physics step inside each frame
};

// Adds up the physics step's time and, per system, the time over all measured frames.
class StepClock final : public ecs::SystemObserver {
 public:
  void Updated(const ecs::System& system, double seconds) override {
    if (dynamic_cast<const physics::PhysicsStepSystem*>(&system) != nullptr) physicsSeconds += seconds;
    if (recordTotals) totals[typeid(system).name()] += seconds;
  }
  double physicsSeconds = 0.0;
  bool recordTotals = false;
  std::map<std::string, double> totals;
};

std::map<std::string, FrameTimes>& Measured() {
  static std::map<std::string, FrameTimes> measured;
  return measured;
}

int AllCores() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

std::string Key(Arrival arrival, int enemies, int threads, bool allWeapons = false) {
  const char* arrivalName = arrival == Arrival::Crushed ? "crushed " : arrival == Arrival::EqualDensity ? "equal density " : "";
  return arrivalName + std::to_string(enemies) + "/" + std::to_string(threads) + (allWeapons ? "/all weapons" : "");
}
const std::string RAW_KEY = "raw crowd";

// Arguments: enemies, job threads (0: all cores), every weapon at its top (1) or the knife ring alone.
void MeasureFrames(benchmark::State& state, Arrival arrival) {
  const int enemies = static_cast<int>(state.range(0));
  const int threads = state.range(1) == 0 ? AllCores() : static_cast<int>(state.range(1));
  const bool allWeapons = state.range(2) != 0;
  ecs::JobThreads::SetCount(threads);
  CrowdedRun run(enemies, arrival, allWeapons);
  StepClock clock;
  run.world->SetSystemObserver(&clock);
  const std::string key = Key(arrival, enemies, threads, allWeapons);
  FrameTimes& times = Measured()[key];
  times = {};
  clock.recordTotals = true;
  for (auto _ : state) {
    run.TopUp();
    clock.physicsSeconds = 0.0;
    const auto start = std::chrono::steady_clock::now();
    run.Frame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    times.frame.push_back(seconds);
    times.physics.push_back(clock.physicsSeconds);
    if (run.world->FixedStepsLastUpdate() != 1) state.SkipWithError("a frame took other than one fixed step");
  }
  run.world->SetSystemObserver(nullptr);
  state.counters["enemies"] = static_cast<double>(run.world->Query<EnemyTag>().Count());
  state.counters["entities"] = run.world->EntityCount();
  state.counters["threads"] = threads;
  // How crowded the pile is: the physics work per body grows with these.
  const physics::PhysicsWorld& simulation = run.world->GetExistingSystem<physics::PhysicsStepSystem>().Simulation();
  const physics::PhysicsWorld::TouchingPairs touching = simulation.AllTouchingPairs();
  const double bodies = simulation.BodyCount();
  state.counters["contacts_per_body"] = simulation.ContactCount() / bodies;
  state.counters["touching_per_body"] = static_cast<double>(touching.solids.size() + touching.triggers.size()) / bodies;

  // Where the frame goes, for finding hot spots; not a headline.
  std::printf("systems of %s, mean ms per frame:\n", key.c_str());
  for (const auto& [name, total] : clock.totals) {
    const double ms = total * 1.0e3 / static_cast<double>(times.frame.size());
    if (ms >= 0.005) std::printf("  %8.3f  %s\n", ms, name.c_str());
  }
  ecs::JobThreads::SetCount(0);
}

void RunFrame(benchmark::State& state) { MeasureFrames(state, Arrival::WalkingIn); }
void RunFrameEqualDensity(benchmark::State& state) { MeasureFrames(state, Arrival::EqualDensity); }
void RunFrameCrushed(benchmark::State& state) { MeasureFrames(state, Arrival::Crushed); }

// Argument: enemies. The crowd as RunFrame brings it, then stepped as raw bodies.
void RawCrowdFrame(benchmark::State& state) {
  const int enemies = static_cast<int>(state.range(0));
  CrowdedRun run(enemies, Arrival::WalkingIn);
  bench::RawCrowd raw(*run.world);
  run.world.reset();
  FrameTimes& times = Measured()[RAW_KEY];
  times = {};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    raw.Frame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    times.frame.push_back(seconds);
  }
  state.counters["enemies"] = static_cast<double>(raw.EnemyCount());
  state.counters["contacts_per_body"] = raw.ContactsPerBody();
}

BENCHMARK(RunFrame)
    ->Args({1000, 0, 0})
    ->Args({1000, 1, 0})
    ->Args({1000, 0, 1})
    ->Iterations(bench::Times(MEASURED_FRAMES))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RunFrame)->Args({10000, 0, 0})->Iterations(bench::Times(MEASURED_FRAMES_10K))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RunFrameEqualDensity)
    ->Args({10000, 0, 0})
    ->Iterations(bench::Times(MEASURED_FRAMES_10K))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RawCrowdFrame)->Arg(1000)->Iterations(bench::Times(MEASURED_FRAMES))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RunFrameCrushed)
    ->Args({1000, 0, 0})
    ->Iterations(bench::Times(MEASURED_FRAMES))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RunFrameCrushed)
    ->Args({10000, 0, 0})
    ->Iterations(bench::Times(MEASURED_FRAMES_10K))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

using bench::Median;

double Worst(const std::vector<double>& values) {
  return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

std::vector<double> WithoutPhysics(const FrameTimes& times) {
  std::vector<double> rest(times.frame.size());
  for (size_t i = 0; i < rest.size(); ++i) rest[i] = times.frame[i] - times.physics[i];
  return rest;
}

}  // namespace

int main(int argc, char** argv) {
  bench::FigureReporter reporter;
  {
    const bench::ChapterSetUp chapter;
    bench::RunAll(argc, argv, reporter);
  }

  const auto& measured = Measured();
  const auto all = measured.find(Key(Arrival::WalkingIn, 1000, AllCores()));
  const auto one = measured.find(Key(Arrival::WalkingIn, 1000, 1));
  const auto big = measured.find(Key(Arrival::WalkingIn, 10000, AllCores()));
  const auto armed = measured.find(Key(Arrival::WalkingIn, 1000, AllCores(), true));
  const auto crushed = measured.find(Key(Arrival::Crushed, 1000, AllCores()));
  const auto crushedBig = measured.find(Key(Arrival::Crushed, 10000, AllCores()));
  const auto spreadBig = measured.find(Key(Arrival::EqualDensity, 10000, AllCores()));
  const auto raw = measured.find(RAW_KEY);
  if (all != measured.end()) {
    bench::PrintFigure("run_frame_ms_median_all_cores", Median(all->second.frame) * 1.0e3, "ms", 3);
    bench::PrintFigure("run_frame_ms_worst_all_cores", Worst(all->second.frame) * 1.0e3, "ms", 3);
    bench::PrintFigure("run_frame_systems_ms_median_all_cores", Median(WithoutPhysics(all->second)) * 1.0e3, "ms", 3);
    bench::PrintFigure("run_frame_physics_ms_median_all_cores", Median(all->second.physics) * 1.0e3, "ms", 3);
  }
  if (armed != measured.end()) {
    bench::PrintFigure("run_frame_all_weapons_ms_median_all_cores", Median(armed->second.frame) * 1.0e3, "ms", 3);
    bench::PrintFigure("run_frame_all_weapons_systems_ms_median_all_cores",
                       Median(WithoutPhysics(armed->second)) * 1.0e3, "ms", 3);
  }
  if (armed != measured.end() && all != measured.end()) {
    bench::PrintFigure("run_frame_all_weapons_over_knife_ratio", Median(armed->second.frame) / Median(all->second.frame),
                       "x");
  }
  if (one != measured.end()) {
    bench::PrintFigure("run_frame_ms_median_1_thread", Median(one->second.frame) * 1.0e3, "ms", 3);
  }
  if (all != measured.end() && big != measured.end()) {
    bench::PrintFigure("run_frame_10k_over_1k_ratio", Median(big->second.frame) / Median(all->second.frame), "x");
    bench::PrintFigure("run_frame_systems_10k_over_1k_ratio",
                       Median(WithoutPhysics(big->second)) / Median(WithoutPhysics(all->second)), "x");
  }
  if (all != measured.end() && spreadBig != measured.end()) {
    bench::PrintFigure("run_frame_equal_density_10k_over_1k_ratio", Median(spreadBig->second.frame) / Median(all->second.frame),
                       "x");
  }
  if (raw != measured.end()) {
    bench::PrintFigure("run_frame_raw_crowd_ms_median", Median(raw->second.frame) * 1.0e3, "ms", 3);
  }
  if (all != measured.end() && raw != measured.end()) {
    bench::PrintFigure("run_frame_world_over_raw_crowd_ratio", Median(all->second.frame) / Median(raw->second.frame), "x");
  }
  if (crushed != measured.end() && crushedBig != measured.end()) {
    bench::PrintFigure("run_frame_crushed_10k_over_1k_ratio",
                       Median(crushedBig->second.frame) / Median(crushed->second.frame), "x");
  }
  return 0;
}
