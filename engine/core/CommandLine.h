#pragma once
// The executable's flags, parsed into the configuration the start-up code reads.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct AppConfig {
  bool headless = false;
  std::optional<std::int64_t> frames;
  std::optional<std::uint64_t> seed;
  // Folder of the stored settings; empty means the platform's default.
  std::string prefDir;
  // PNG saved from the last frame drawn; empty means none.
  std::string screenshot;
  // Input timeline played from the first frame; empty means none.
  std::string script;
  // Job threads (the main thread included); unset means as many as the machine has.
  std::optional<int> threads;
  // Entity scene of the run, a path under the data folder ("Scenes/Chapter0"); empty means the
  // stored chapter's.
  std::string scene;
  // The run's events as JSON lines on standard output; the run ends with its outcome.
  bool report = false;
  bool showHelp = false;

  // Frames to run: --frames, else SCREENSHOT_FRAMES when a screenshot is asked for, else no end.
  std::optional<std::int64_t> FrameLimit() const;
};

class CommandLineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CommandLine {
 public:
  // A screenshot without --frames is taken once the game has run this long, then the run ends.
  static constexpr std::int64_t SCREENSHOT_FRAMES = 60;

  // `args` excludes the program name. Throws CommandLineError naming the bad flag.
  static AppConfig Parse(const std::vector<std::string_view>& args);
  static std::string Usage(std::string_view program);
};

}  // namespace core
