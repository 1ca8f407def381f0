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
  bool showHelp = false;
};

class CommandLineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CommandLine {
 public:
  // `args` excludes the program name. Throws CommandLineError naming the bad flag.
  static AppConfig Parse(const std::vector<std::string_view>& args);
  static std::string Usage(std::string_view program);
};

}  // namespace core
