#pragma once
// The host's flags, parsed into the configuration the start-up code reads. The game parses its
// own flags first and hands the rest here.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct HostConfig {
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
  static HostConfig Parse(const std::vector<std::string_view>& args);
  // The value after the flag at `i`, moving `i` onto it; throws when there is none.
  static std::string_view ValueOf(const std::vector<std::string_view>& args, std::size_t& i);
  // `gameSynopsis` and `gameHelp` add the game's own flags to the host's.
  static std::string Usage(std::string_view program, std::string_view gameSynopsis, std::string_view gameHelp);
};

}  // namespace host
