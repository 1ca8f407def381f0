// From how many entities each kind of job pays for waking the workers. For each crowd on a ladder
// of sizes (enemies and enemy shots alike), the frame is timed with every job forced onto the
// calling thread and with every job spread over all cores, in alternating rounds so the machine's
// load falls on both; a system's time per frame is the median over the rounds' frames. A job
// kind's figure is the smallest size from which spreading wins at that size and every larger one:
// the value its JobGrain takes, or -1 when spreading never won on the ladder. (The knives are as
// many as the weapon has, the same at each size.)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "Gameplay/Scripts/Components/KniveProperties.h"
#include "Gameplay/Scripts/Systems/Base/EnemyBasicControlSystem.h"
#include "Gameplay/Scripts/Systems/Base/EnemyStraightBulletSystem.h"
#include "Gameplay/Scripts/Systems/Skill/KniveSystem.h"
#include "bench/support/CrowdedRun.h"
#include "bench/support/Figures.h"
#include "engine/ecs/JobThreads.h"
#include "engine/ecs/ParallelForEach.h"

namespace {

constexpr int LADDER[] = {50, 100, 200, 400, 700, 1000};
constexpr int ROUNDS = 5;
constexpr int FRAMES_PER_ROUND = 40;

struct JobKind {
  const char* figure;
  const std::type_info& system;
};
const JobKind KINDS[] = {
    {"jobs_enemy_run_parallel_from", typeid(EnemyBasicControlSystem)},
    {"jobs_enemy_shot_parallel_from", typeid(EnemyStraightBulletSystem)},
    {"jobs_knife_parallel_from", typeid(KniveSystem)},
};

// Each system's time in the current frame.
class SystemClock final : public ecs::SystemObserver {
 public:
  void Updated(const ecs::System& system, double seconds) override { frame[typeid(system).name()] += seconds; }
  std::map<std::string, double> frame;
};

// Per job kind: the median system time per frame, serial and spread.
struct Sides {
  std::vector<double> serial;
  std::vector<double> spread;
};

std::map<std::string, Sides> TimeBothSides(int size) {
  bench::CrowdedRun run(size, bench::Arrival::WalkingIn, false, size);
  SystemClock clock;
  run.world->SetSystemObserver(&clock);
  std::map<std::string, Sides> times;
  for (int round = 0; round < bench::Times(ROUNDS); ++round) {
    for (const bool spread : {false, true}) {
      ecs::JobGrain::Forced() = spread ? ecs::JobGrain{0, ecs::JobGrain{}.chunk} : ecs::JobGrain::Never();
      for (int frame = 0; frame < FRAMES_PER_ROUND; ++frame) {
        run.TopUp();
        clock.frame.clear();
        run.Frame();
        for (const JobKind& kind : KINDS) {
          Sides& sides = times[kind.system.name()];
          (spread ? sides.spread : sides.serial).push_back(clock.frame[kind.system.name()]);
        }
      }
    }
  }
  ecs::JobGrain::Forced().reset();
  run.world->SetSystemObserver(nullptr);
  std::printf("%5d enemies, %5d shots, %3u knives:", size, size, run.world->Query<KniveProperties>().Count());
  return times;
}

}  // namespace

int main() {
  const bench::ChapterSetUp chapter;
  ecs::JobThreads::SetCount(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));

  // Per kind, whether spreading won at each rung.
  std::map<std::string, std::vector<bool>> wins;
  for (const int size : LADDER) {
    const auto times = TimeBothSides(size);
    for (const JobKind& kind : KINDS) {
      const Sides& sides = times.at(kind.system.name());
      const double serial = bench::Median(sides.serial) * 1.0e3;
      const double spread = bench::Median(sides.spread) * 1.0e3;
      std::printf("  %s %.3f / %.3f ms", kind.figure + 5, serial, spread);
      wins[kind.figure].push_back(spread < serial);
    }
    std::printf("  (serial / spread)\n");
  }

  constexpr int RUNGS = static_cast<int>(std::size(LADDER));
  for (const JobKind& kind : KINDS) {
    const std::vector<bool>& won = wins[kind.figure];
    int from = RUNGS;
    while (from > 0 && won[static_cast<size_t>(from - 1)]) --from;
    if (from == RUNGS) {
      bench::PrintFigure(kind.figure, -1.0, "entities", 0);
    } else {
      bench::PrintFigure(kind.figure, LADDER[from], "entities", 0);
    }
  }
  return 0;
}
