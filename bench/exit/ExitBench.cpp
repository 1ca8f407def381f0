// How soon the game is gone once it has been told to end, while every request it makes waits on
// a server that never answers (the web clock, the connectivity check, the remote values): the
// time from the report's last line (written as the last frame ends) to the process's exit after
// a frame limit, and from a SIGTERM to the exit. Each figure is the worst of its starts.
//
//   bench_exit [GAME_PROGRAM]   (default: the game built beside it; another build to compare)
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "bench/support/Figures.h"
#include "bench/support/QuietSpawn.h"
#include "engine/settings/Settings.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int STARTS = 10;

// A loopback port that takes connections and never answers them.
int SilentServer(int& port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(fd, 512) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    return -1;
  }
  port = ntohs(address.sin_port);
  return fd;
}

// The game with its report on a pipe, its log thrown away.
pid_t SpawnReporting(const std::vector<std::string>& args, std::FILE*& report) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1;
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  report = fdopen(pipeEnds[0], "r");
  return failed == 0 ? pid : -1;
}

// Reads report lines until one holds `text`; false at the end of the report.
bool ReadUntil(std::FILE* report, const std::string& text) {
  char line[4096];
  while (std::fgets(line, sizeof line, report) != nullptr) {
    if (std::string(line).find(text) != std::string::npos) return true;
  }
  return false;
}

// Milliseconds from the moment the game is told to end to its exit, or -1 when it failed.
double TimeEnd(const std::vector<std::string>& args, bool terminate) {
  std::FILE* report = nullptr;
  const pid_t pid = SpawnReporting(args, report);
  if (pid < 0 || report == nullptr) return -1.0;
  Clock::time_point told;
  if (terminate) {
    // At home, with every request out, a polite kill.
    const bool home = ReadUntil(report, "\"event\":\"home\"");
    std::this_thread::sleep_for(std::chrono::seconds(2));
    told = Clock::now();
    kill(pid, SIGTERM);
    if (!home) told = Clock::time_point();
  } else {
    if (ReadUntil(report, "\"outcome\"")) told = Clock::now();
  }
  int status = 0;
  waitpid(pid, &status, 0);
  const Clock::time_point gone = Clock::now();
  std::fclose(report);
  if (told == Clock::time_point() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
  return std::chrono::duration<double, std::milli>(gone - told).count();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string program = argc > 1 ? argv[1] : HH_GAME_PROGRAM;
  int port = 0;
  const int server = SilentServer(port);
  if (server < 0) {
    std::fprintf(stderr, "bench_exit: no loopback port to listen on\n");
    return 1;
  }
  const std::string own = std::to_string(getpid());
  const std::filesystem::path prefs = std::filesystem::temp_directory_path() / ("bench_exit_prefs_" + own);
  const std::filesystem::path agree = std::filesystem::temp_directory_path() / ("bench_exit_" + own + ".input");
  std::filesystem::remove_all(prefs);
  {
    settings::Settings stored(prefs);
    const std::string silent = "http://127.0.0.1:" + std::to_string(port) + "/";
    for (const char* key : {"WEB_CLOCK_URL", "CONNECTIVITY_CHECK_URL", "REMOTE_CONFIG_SOURCE"}) stored.SetString(key, silent);
  }
  std::ofstream(agree) << "10 press AgreeButton\n";
  int status = 0;
  waitpid(bench::SpawnQuiet({program, "--headless", "--frames", "60", "--pref-dir", prefs.string(), "--script",
                             agree.string()}),
          &status, 0);

  std::vector<double> afterLastFrame;
  std::vector<double> afterTerm;
  int failed = 0;
  const int starts = bench::Times(STARTS);
  for (int i = 0; i < starts; ++i) {
    const std::vector<std::string> limited = {program, "--headless", "--frames", "120", "--report", "--pref-dir",
                                              prefs.string()};
    const std::vector<std::string> open = {program, "--headless", "--report", "--pref-dir", prefs.string()};
    for (auto [args, times, terminate] : {std::tuple(&limited, &afterLastFrame, false), std::tuple(&open, &afterTerm, true)}) {
      const double ms = TimeEnd(*args, terminate);
      if (ms < 0.0) {
        ++failed;
      } else {
        times->push_back(ms);
      }
    }
  }
  close(server);
  std::filesystem::remove_all(prefs);
  std::filesystem::remove(agree);
  std::printf("%d starts each, %d failed\n", starts, failed);
  if (afterLastFrame.empty() || afterTerm.empty()) return 1;
  bench::PrintFigure("exit_after_last_frame_max", *std::max_element(afterLastFrame.begin(), afterLastFrame.end()), "ms", 1);
  bench::PrintFigure("exit_after_last_frame_median", bench::Median(afterLastFrame), "ms", 1);
  bench::PrintFigure("exit_after_sigterm_max", *std::max_element(afterTerm.begin(), afterTerm.end()), "ms", 1);
  bench::PrintFigure("exit_failures", failed, "starts", 0);
  return failed == 0 ? 0 : 1;
}
