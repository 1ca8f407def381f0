// A whole frame of the first chapter's world at the limits a run reaches: the enemy cap crowding
// the player, the orb cap, a hundred enemy shots and both bosses with their projectiles. Each
// measured frame is one world update of exactly one fixed step plus the host's transform compose.
//
// The physics step's own share is taken from a system observer on the world, so the systems
// figure is the frame without it (playbacks and compose included) while contacts stay as played.
// Nothing dies (huge health everywhere); orbs picked up and shots spent are replaced between the
// timed frames, so the population holds steady.
//
// The crowd comes as the game brings it: bursts at the game's spawn distances, walking in, until
// the count is reached, then time to close in before the measured window. The crushed case
// starts the whole crowd packed in a ring round the player instead, the worst pile physics meets.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "GameSetup.h"
#include "Gameplay/Scripts/Components/Aspects/GameControlAspect.h"
#include "Gameplay/Scripts/Components/Aspects/PlayerAspect.h"
#include "Gameplay/Scripts/Components/CountExpInMap.h"
#include "Gameplay/Scripts/Components/DataHolder.h"
#include "Gameplay/Scripts/Components/EnemyBasicProperties.h"
#include "Gameplay/Scripts/Components/EnemyStraightBulletProperties.h"
#include "Gameplay/Scripts/Components/GameControlProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "Gameplay/Scripts/Tags/Boss1Tag.h"
#include "Gameplay/Scripts/Tags/Boss2Tag.h"
#include "Gameplay/Scripts/Tags/EXPTag.h"
#include "Gameplay/Scripts/Systems/Base/SpawnPoint.h"
#include "Gameplay/Scripts/Tags/EnemyTag.h"
#include "bench/support/Figures.h"
#include "engine/ecs/ComposeTransforms.h"
#include "engine/ecs/JobThreads.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/SceneLoader.h"
#include "engine/ecs/SystemRegistry.h"
#include "engine/ecs/Transform.h"
#include "engine/physics/PhysicsStepSystem.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/TextureBank.h"

namespace {

constexpr int ORBS = 400;
constexpr int SHOTS = 100;
constexpr int BOSS_WARM_UP_FRAMES = 180;  // the bosses walk in and cast their first spirals and blades
constexpr int CROWD_WARM_UP_FRAMES = 120;  // the crushed crowd settles from its starting overlap
constexpr int BURST_PERIOD_FRAMES = 30;
constexpr int BURSTS_TO_FILL = 10;          // the crowd is complete after this many bursts
constexpr int WALK_IN_FRAMES = 900;         // at the slowest walkers' pace, the spawn ring is 15 s away
constexpr int MEASURED_FRAMES = 600;
constexpr int MEASURED_FRAMES_10K = 60;
constexpr float HUGE_HEALTH = 1.0e9f;
constexpr float ENEMY_INNER = 1.0f;  // units from the player
constexpr float ENEMY_OUTER_AT_1000 = 6.0f;

// Evenly over the ring (golden angle, equal area per point).
float3 OnRing(int i, int count, float inner, float outer) {
  const float angle = 2.39996f * static_cast<float>(i);
  const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
  const float radius = std::sqrt(inner * inner + t * (outer * outer - inner * inner));
  return float3(std::cos(angle), std::sin(angle), 0.0f) * radius;
}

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

enum class Arrival { WalkingIn, Crushed };

class CrowdedRun {
 public:
  CrowdedRun(int enemies, Arrival arrival) {
    world = ecs::SystemRegistry::Instance().CreateWorld("Default World");
    ecs::SceneLoader::LoadScene(*world, "Scenes/Chapter0");
    auto control = world->Query<GameControlProperties, DataHolder>();
    _properties = control.Singleton<GameControlProperties>();
    _gameControl = control.SingletonEntity();
    const DataHolder& templates = control.Singleton<DataHolder>();
    _shotTemplate = world->GetComponent<EnemyBasicProperties>(templates.LavaMonster).bullet;

    SpawnBoss<Boss1Tag>(_properties.boss1, float3(4.0f, 3.0f, 0.0f));
    SpawnBoss<Boss2Tag>(_properties.boss2, float3(-4.0f, 3.0f, 0.0f));
    _orbs.resize(ORBS);
    _shots.resize(SHOTS);
    // The bosses' warm-up goes before the crowd, so it costs the same at any crowd size.
    WarmUp(BOSS_WARM_UP_FRAMES);
    if (arrival == Arrival::Crushed) {
      // Same crowd density at any count: the ring widens with the square root of the count.
      const float outer = std::sqrt(ENEMY_INNER * ENEMY_INNER + (ENEMY_OUTER_AT_1000 * ENEMY_OUTER_AT_1000 -
                                                                 ENEMY_INNER * ENEMY_INNER) *
                                                                    static_cast<float>(enemies) / 1000.0f);
      for (int i = 0; i < enemies; ++i) {
        const ecs::Entity enemy = world->Instantiate(templates.EnemyTemplate(i % 10));
        Place(enemy, PlayerPosition() + OnRing(i, enemies, ENEMY_INNER, outer));
      }
      MakeEnemiesImmortal();
      WarmUp(CROWD_WARM_UP_FRAMES);
      return;
    }
    // Run control's own waves count towards the crowd; the bursts bring the rest.
    int spawned = static_cast<int>(world->Query<EnemyTag>().Count());
    for (int burst = 0; spawned < enemies; ++burst) {
      const int size = std::min(enemies - spawned, (enemies + BURSTS_TO_FILL - 1) / BURSTS_TO_FILL);
      for (int i = 0; i < size; ++i, ++spawned) {
        const ecs::Entity enemy = world->Instantiate(templates.EnemyTemplate(spawned % 10));
        Place(enemy, SpawnPoint(PlayerPosition(), GameControlAspect::ENEMY_SPAWN_MIN_DISTANCE,
                                GameControlAspect::ENEMY_SPAWN_MAX_DISTANCE));
      }
      MakeEnemiesImmortal();
      WarmUp(BURST_PERIOD_FRAMES);
    }
    WarmUp(WALK_IN_FRAMES);
  }

  // Untimed: replaces spent orbs and shots and keeps the player standing.
  void TopUp() {
    PlayerAspect player = PlayerAspect::Find(*world);
    player.maxHealth(HUGE_HEALTH);
    player.health(HUGE_HEALTH);
    const float3 centre = player.Position();
    for (size_t i = 0; i < _orbs.size(); ++i) {
      if (world->Exists(_orbs[i])) continue;
      _orbs[i] = world->Instantiate(_properties.expEntity);
      Place(_orbs[i], centre + OnRing(static_cast<int>(i), ORBS, 3.0f, 15.0f));
      world->AddComponent(_orbs[i], EXPTag{1.0f});
      ++world->GetComponent<CountExpInMap>(_gameControl).expCount;
    }
    for (size_t i = 0; i < _shots.size(); ++i) {
      if (world->Exists(_shots[i])) continue;
      const float3 from = centre + OnRing(static_cast<int>(i), SHOTS, 4.0f, 8.0f);
      _shots[i] = world->Instantiate(_shotTemplate);
      Place(_shots[i], from);
      world->SetComponent(_shots[i], EnemyStraightBulletProperties{1.0f, 5.0f, 4.0f, glm::normalize(centre - from)});
    }
  }

  void Frame() {
    world->Update(ecs::World::FIXED_DELTA);
    ecs::ComposeTransforms(*world);
  }

  float3 PlayerPosition() { return PlayerAspect::Find(*world).Position(); }

  std::unique_ptr<ecs::World> world;

 private:
  void WarmUp(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      TopUp();
      Frame();
    }
  }
  void MakeEnemiesImmortal() {
    world->Query<UnitProperties, EnemyTag>().ForEach([](UnitProperties& unit, EnemyTag&) {
      unit.maxHealth = HUGE_HEALTH;
      unit.health = HUGE_HEALTH;
    });
  }
  void Place(ecs::Entity e, float3 position) {
    world->GetComponent<ecs::LocalTransform>(e).position = position;
  }
  void MakeImmortal(ecs::Entity e) {
    UnitProperties& unit = world->GetComponent<UnitProperties>(e);
    unit.maxHealth = HUGE_HEALTH;
    unit.health = HUGE_HEALTH;
  }
  template <class TBossTag>
  void SpawnBoss(ecs::Entity bossTemplate, float3 offset) {
    const ecs::Entity boss = world->Instantiate(bossTemplate);
    Place(boss, PlayerPosition() + offset);
    world->AddComponent(boss, TBossTag{});
    MakeImmortal(boss);
  }

  GameControlProperties _properties;
  ecs::Entity _gameControl;
  ecs::Entity _shotTemplate;
  std::vector<ecs::Entity> _orbs;
  std::vector<ecs::Entity> _shots;
};

std::map<std::string, FrameTimes>& Measured() {
  static std::map<std::string, FrameTimes> measured;
  return measured;
}

int AllCores() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

std::string Key(Arrival arrival, int enemies, int threads) {
  return std::string(arrival == Arrival::Crushed ? "crushed " : "") + std::to_string(enemies) + "/" +
         std::to_string(threads);
}

// Arguments: enemies, job threads (0: all cores).
void MeasureFrames(benchmark::State& state, Arrival arrival) {
  const int enemies = static_cast<int>(state.range(0));
  const int threads = state.range(1) == 0 ? AllCores() : static_cast<int>(state.range(1));
  ecs::JobThreads::SetCount(threads);
  CrowdedRun run(enemies, arrival);
  StepClock clock;
  run.world->SetSystemObserver(&clock);
  const std::string key = Key(arrival, enemies, threads);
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

  // Where the frame goes, for finding hot spots; not a headline.
  std::printf("systems of %s, mean ms per frame:\n", key.c_str());
  for (const auto& [name, total] : clock.totals) {
    const double ms = total * 1.0e3 / static_cast<double>(times.frame.size());
    if (ms >= 0.005) std::printf("  %8.3f  %s\n", ms, name.c_str());
  }
  ecs::JobThreads::SetCount(0);
}

void RunFrame(benchmark::State& state) { MeasureFrames(state, Arrival::WalkingIn); }
void RunFrameCrushed(benchmark::State& state) { MeasureFrames(state, Arrival::Crushed); }

BENCHMARK(RunFrame)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Iterations(MEASURED_FRAMES)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RunFrame)->Args({10000, 0})->Iterations(MEASURED_FRAMES_10K)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RunFrameCrushed)
    ->Args({1000, 0})
    ->Iterations(MEASURED_FRAMES)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RunFrameCrushed)
    ->Args({10000, 0})
    ->Iterations(MEASURED_FRAMES_10K)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return values.size() % 2 == 1 ? values[mid] : 0.5 * (values[mid - 1] + values[mid]);
}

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
  render::TextureBank textures;
  render::SpriteRegistry sprites{textures};
  sprites.LoadFolder(HH_DATA_DIR "/Sprites");
  render::SpriteRegistry::SetMain(&sprites);
  ecs::SceneLoader::SetDataFolder(HH_DATA_DIR);
  RegisterGameWorld();

  bench::FigureReporter reporter;
  bench::RunAll(argc, argv, reporter);
  render::SpriteRegistry::SetMain(nullptr);

  const auto& measured = Measured();
  const auto all = measured.find(Key(Arrival::WalkingIn, 1000, AllCores()));
  const auto one = measured.find(Key(Arrival::WalkingIn, 1000, 1));
  const auto big = measured.find(Key(Arrival::WalkingIn, 10000, AllCores()));
  const auto crushed = measured.find(Key(Arrival::Crushed, 1000, AllCores()));
  const auto crushedBig = measured.find(Key(Arrival::Crushed, 10000, AllCores()));
  if (all != measured.end()) {
    bench::PrintFigure("run_frame_ms_median_all_cores", Median(all->second.frame) * 1.0e3, "ms", 3);
    bench::PrintFigure("run_frame_ms_worst_all_cores", Worst(all->second.frame) * 1.0e3, "ms", 3);
    bench::PrintFigure("run_frame_systems_ms_median_all_cores", Median(WithoutPhysics(all->second)) * 1.0e3, "ms", 3);
    bench::PrintFigure("run_frame_physics_ms_median_all_cores", Median(all->second.physics) * 1.0e3, "ms", 3);
  }
  if (one != measured.end()) {
    bench::PrintFigure("run_frame_ms_median_1_thread", Median(one->second.frame) * 1.0e3, "ms", 3);
  }
  if (all != measured.end() && big != measured.end()) {
    bench::PrintFigure("run_frame_10k_over_1k_ratio", Median(big->second.frame) / Median(all->second.frame), "x");
    bench::PrintFigure("run_frame_systems_10k_over_1k_ratio",
                       Median(WithoutPhysics(big->second)) / Median(WithoutPhysics(all->second)), "x");
  }
  if (crushed != measured.end() && crushedBig != measured.end()) {
    bench::PrintFigure("run_frame_crushed_10k_over_1k_ratio",
                       Median(crushedBig->second.frame) / Median(crushed->second.frame), "x");
  }
  return 0;
}
