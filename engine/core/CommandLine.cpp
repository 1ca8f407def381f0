/*
 * Turns the arguments into an AppConfig in one pass from left to right and throws at the first one
 * it cannot use. Flags with a value share the loop's index with ValueOf; a repeated flag
 * overwrites its earlier value.
 */
#include "engine/core/CommandLine.h"

#include <charconv>

namespace core {
namespace {

// Moves the caller's index onto the value, and the loop's own step then passes it: for "--frames
// 10", i goes from 0 to 1, then 2. The next argument is taken whatever it looks like, even another
// flag.
std::string_view ValueOf(const std::vector<std::string_view>& args, std::size_t& i) {
  if (i + 1 >= args.size()) throw CommandLineError(std::string(args[i]) + " needs a value");
  return args[++i];
}

template <class T>
T NumberOf(std::string_view flag, std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "12x" yields 12 without an error;
  // comparing `end` with the end of the text refuses it.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    throw CommandLineError(std::string(flag) + " needs a whole number, got '" + std::string(text) + "'");
  }
  return value;
}

}  // namespace

AppConfig CommandLine::Parse(const std::vector<std::string_view>& args) {
  AppConfig config;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view flag = args[i];
    if (flag == "--headless") {
      config.headless = true;
    } else if (flag == "--frames") {
      const auto frames = NumberOf<std::int64_t>(flag, ValueOf(args, i));
      // The type is signed, so "-5" parses and is refused here by name; 0 is accepted.
      if (frames < 0) throw CommandLineError("--frames needs 0 or more, got " + std::to_string(frames));
      config.frames = frames;
    } else if (flag == "--seed") {
      config.seed = NumberOf<std::uint64_t>(flag, ValueOf(args, i));
    } else if (flag == "--pref-dir") {
      config.prefDir = std::string(ValueOf(args, i));
      if (config.prefDir.empty()) throw CommandLineError("--pref-dir needs a folder");
    } else if (flag == "--help" || flag == "-h") {
      config.showHelp = true;
    } else {
      throw CommandLineError("unknown flag '" + std::string(flag) + "'");
    }
  }
  return config;
}

std::string CommandLine::Usage(std::string_view program) {
  return "usage: " + std::string(program) +
         " [--headless] [--frames N] [--seed N] [--pref-dir DIR]\n"
         "  --headless      no window, no sound, fixed frame time\n"
         "  --frames N      stop after N frames\n"
         "  --seed N        seed of the shared random source\n"
         "  --pref-dir DIR  folder of the stored settings\n";
}

}  // namespace core

