#pragma once
// Running a program that opens a window from a test. Without a DISPLAY the program runs under
// xvfb-run; the drawing then happens in that child, so the child's exit code (and its sanitizer
// report, with the suppressions for X and GL libraries) decides the test.
#include <dlfcn.h>
#include <fcntl.h>
#include <glob.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace support {

inline bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  const std::string dirs = path ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= dirs.size();) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    if (access((dirs.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// A display number no server holds. xvfb-run -a starts every search at the same number, so test
// programs started together would race for it; starting from the process id keeps them apart.
inline int FreeDisplayNumber() {
  for (int n = 100 + getpid() % 20000;; ++n) {
    if (!std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock")) return n;
  }
}

// The command as given when there is a display, wrapped in xvfb-run when there is none, and empty
// when neither can be had (the caller skips).
inline std::vector<std::string> WithDisplay(std::vector<std::string> command) {
  const char* display = std::getenv("DISPLAY");
  if (display && *display) return command;
  if (!OnPath("xvfb-run")) return {};
  std::vector<std::string> wrapped = {"xvfb-run", "-n", std::to_string(FreeDisplayNumber()), "-s",
                                      "-screen 0 1280x1024x24"};
  wrapped.insert(wrapped.end(), command.begin(), command.end());
  return wrapped;
}

inline std::string SelfPath() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

// SDL loads the GL driver itself and unloads it at exit, before the leak check, which then
// cannot name it and so cannot apply its suppressions. Pinning it keeps its name; only a
// process that links this can do so.
inline void PinGlDriver() {
  dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
  glob_t drivers{};
  if (glob("/usr/lib/*/dri/swrast_dri.so", 0, nullptr, &drivers) == 0) {
    for (std::size_t i = 0; i < drivers.gl_pathc; ++i) dlopen(drivers.gl_pathv[i], RTLD_NOW | RTLD_NODELETE);
  }
  globfree(&drivers);
}

// Starts the command with this environment plus `extraEnv` ("NAME=value"), and the leak
// suppressions unless LSAN_OPTIONS is set; its output goes to `outputFile` when one is named.
// The process id, or -1 when it did not start.
inline pid_t StartProcess(const std::vector<std::string>& command, const std::vector<std::string>& extraEnv = {},
                          const std::string& outputFile = {}) {
  std::vector<std::string> env;
  bool hasLsan = false;
  for (char** e = environ; *e; ++e) {
    env.emplace_back(*e);
    hasLsan = hasLsan || env.back().starts_with("LSAN_OPTIONS=");
  }
  for (const std::string& extra : extraEnv) {
    hasLsan = hasLsan || extra.starts_with("LSAN_OPTIONS=");
    env.push_back(extra);
  }
  if (!hasLsan) {
    const auto suppressions = std::filesystem::path(HH_DATA_DIR).parent_path() / "tests" / "lsan.supp";
    env.push_back("LSAN_OPTIONS=suppressions=" + suppressions.string() + ":print_suppressions=0");
  }
  std::vector<char*> argv;
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!outputFile.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  }
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? pid : -1;
}

// The exit code of a started process, or -1 when it did not exit (a signal ended it).
inline int WaitForExit(pid_t pid) {
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// StartProcess, then its exit code.
inline int RunProcess(const std::vector<std::string>& command, const std::vector<std::string>& extraEnv = {},
                      const std::string& outputFile = {}) {
  return WaitForExit(StartProcess(command, extraEnv, outputFile));
}

}  // namespace support
