// The whole ten-minute run, headless: the game program itself, started as a player's machine
// would, timed from start to exit. Two test scenes, each a standing player nothing can kill:
// the sturdy one meets the chapter's waves and bosses (a light run, never much above a hundred
// enemies), the cap one meets bursts big enough to hold the enemy cap from the first minute to
// the last. A script presses Play on the home screen and takes the first offer at every
// level-up, as a player would; without it the run never leaves the home screen. The sturdy run
// takes turns at one thread and all cores, so a load that comes and goes on a shared machine
// falls on both alike; the cap run plays at all cores; each figure is the median.
//
//   bench_run [GAME_PROGRAM]   (default: the game built beside it; another build to compare)
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/Figures.h"
#include "bench/support/QuietSpawn.h"

namespace {

constexpr int RUN_FRAMES = 10 * 60 * 60;  // ten minutes at the fixed 60 frames a second
constexpr double RUN_SECONDS = RUN_FRAMES / 60.0;
constexpr int REPETITIONS = 5;
constexpr int CONSENT_FRAME = 10;  // a fresh settings folder asks for consent first
constexpr int PLAY_FRAME = 60;
constexpr int FIRST_PICK_FRAME = 200;
constexpr int PICK_PERIOD_FRAMES = 20;

void WritePlayerScript(const std::filesystem::path& file) {
  std::ofstream out(file);
  out << CONSENT_FRAME << " press AgreeButton\n";
  out << PLAY_FRAME << " press Play\n";
  for (int frame = FIRST_PICK_FRAME; frame < RUN_FRAMES; frame += PICK_PERIOD_FRAMES) out << frame << " press Skill1\n";
}

// Seconds the run took, or a negative number when the game failed.
double TimeRun(const std::string& program, const std::string& scene, int threads, const std::filesystem::path& prefDir,
               const std::filesystem::path& script) {
  const std::vector<std::string> args = {program, "--headless", "--seed", "7", "--frames",
                                         std::to_string(RUN_FRAMES), "--scene", scene,
                                         "--threads", std::to_string(threads), "--pref-dir", prefDir.string(),
                                         "--script", script.string()};
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = bench::SpawnQuiet(args);
  if (pid < 0) return -1.0;
  int status = 0;
  waitpid(pid, &status, 0);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1.0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string program = argc > 1 ? argv[1] : HH_GAME_PROGRAM;
  const int allCores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  // Named by process, as other builds may time their runs on the same machine.
  const std::string own = std::to_string(getpid());
  const std::filesystem::path prefDir = std::filesystem::temp_directory_path() / ("bench_run_prefs_" + own);
  const std::filesystem::path script = std::filesystem::temp_directory_path() / ("bench_run_" + own + ".input");
  WritePlayerScript(script);
  struct Timed {
    const char* scene;
    int threads;
    std::vector<double> seconds;
  };
  Timed one{"Scenes/Tests/Sturdy", 1, {}};
  Timed all{"Scenes/Tests/Sturdy", allCores, {}};
  Timed cap{"Scenes/Tests/Cap", allCores, {}};
  for (int i = 0; i < bench::Times(REPETITIONS); ++i) {
    for (Timed* timed : {&one, &all, &cap}) {
      std::filesystem::remove_all(prefDir);
      const double seconds = TimeRun(program, timed->scene, timed->threads, prefDir, script);
      if (seconds < 0.0) {
        std::fprintf(stderr, "bench_run: the game failed with %s at --threads %d\n", timed->scene, timed->threads);
        return 1;
      }
      std::printf("run %d, %s, %2d threads: %.2f s\n", i + 1, timed->scene, timed->threads, seconds);
      timed->seconds.push_back(seconds);
    }
  }
  std::filesystem::remove_all(prefDir);
  std::filesystem::remove(script);
  bench::PrintFigure("run_headless_x_real_time_1_thread", RUN_SECONDS / bench::Median(one.seconds), "x", 1);
  bench::PrintFigure("run_headless_x_real_time_all_cores", RUN_SECONDS / bench::Median(all.seconds), "x", 1);
  bench::PrintFigure("run_headless_all_cores_over_1_thread_time", bench::Median(all.seconds) / bench::Median(one.seconds),
                     "x");
  bench::PrintFigure("run_headless_cap_x_real_time", RUN_SECONDS / bench::Median(cap.seconds), "x", 1);
  return 0;
}
