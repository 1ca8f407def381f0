/*
 * Turns the argument list into a HostConfig and writes the help text for the same flags. Parse
 * walks the arguments once, left to right; a flag with a value fetches it through ValueOf, which
 * advances the loop's own index, and numbers then go through NumberOf. Malformed input throws
 * CommandLineError, so the caller gets a complete configuration or none. Rules that tie two flags
 * together wait until the loop is over, so flag order does not affect them.
 */
#include "engine/host/CommandLine.h"

#include <charconv>

namespace host {
namespace {

// from_chars stops at the first character it cannot use, so comparing `end` with the end of the
// text is what rejects "12x". A value too large for T sets `error`, and "-1" fails for an unsigned
// T.
template <class T>
T NumberOf(std::string_view flag, std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    throw CommandLineError(std::string(flag) + " needs a whole number, got '" + std::string(text) + "'");
  }
  return value;
}

}  // namespace

std::string_view CommandLine::ValueOf(const std::vector<std::string_view>& args, std::size_t& i) {
  // The next argument is taken as it stands, dashes included, so "--frames -5" reaches the range
  // check in Parse.
  if (i + 1 >= args.size()) throw CommandLineError(std::string(args[i]) + " needs a value");
  return args[++i];
}

HostConfig CommandLine::Parse(const std::vector<std::string_view>& args) {
  HostConfig config;
  // ValueOf moves `i` too: for "--frames 10 --headless" it goes from 0 to 1, and the loop then
  // steps to 2. A repeated flag overwrites its earlier value.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view flag = args[i];
    if (flag == "--headless") {
      config.headless = true;
    } else if (flag == "--frames") {
      const auto frames = NumberOf<std::int64_t>(flag, ValueOf(args, i));
      if (frames < 0) throw CommandLineError("--frames needs 0 or more, got " + std::to_string(frames));
      config.frames = frames;
    } else if (flag == "--seed") {
      config.seed = NumberOf<std::uint64_t>(flag, ValueOf(args, i));
    } else if (flag == "--pref-dir") {
      config.prefDir = std::string(ValueOf(args, i));
      // Empty means "not given" in HostConfig, so an explicit empty value has to be refused here
      // or it would pass for the default.
      if (config.prefDir.empty()) throw CommandLineError("--pref-dir needs a folder");
    } else if (flag == "--screenshot") {
      config.screenshot = std::string(ValueOf(args, i));
      if (config.screenshot.empty()) throw CommandLineError("--screenshot needs a file");
    } else if (flag == "--script") {
      config.script = std::string(ValueOf(args, i));
      if (config.script.empty()) throw CommandLineError("--script needs a file");
    } else if (flag == "--threads") {
      const auto threads = NumberOf<int>(flag, ValueOf(args, i));
      if (threads < 1) throw CommandLineError("--threads needs 1 or more, got " + std::to_string(threads));
      config.threads = threads;
    } else if (flag == "--help" || flag == "-h") {
      config.showHelp = true;
    } else {
      throw CommandLineError("unknown flag '" + std::string(flag) + "'");
    }
  }
  // A headless run draws into nothing, so there would be no pixels to save.
  if (!config.screenshot.empty() && config.headless) {
    throw CommandLineError("--screenshot needs a window; it cannot be used with --headless");
  }
  // An unset `frames` does not equal 0, so a screenshot without --frames passes this check.
  if (!config.screenshot.empty() && config.frames == 0) {
    throw CommandLineError("--screenshot needs at least one frame, got --frames 0");
  }
  return config;
}

std::optional<std::int64_t> HostConfig::FrameLimit() const {
  // Tests whether a value is present, not whether it is non-zero: --frames 0 gives a limit of 0,
  // not an endless run.
  if (frames) return frames;
  if (!screenshot.empty()) return CommandLine::SCREENSHOT_FRAMES;
  return std::nullopt;
}

// `gameSynopsis` is appended with no separator, so it must bring its own leading space. The 60 in
// the text is written by hand and has to follow SCREENSHOT_FRAMES.
std::string CommandLine::Usage(std::string_view program, std::string_view gameSynopsis, std::string_view gameHelp) {
  return "usage: " + std::string(program) +
         " [--headless] [--frames N] [--seed N] [--pref-dir DIR] [--screenshot FILE]"
         " [--script FILE] [--threads N]" + std::string(gameSynopsis) + "\n"
         "  --headless         no window, no sound, fixed frame time\n"
         "  --frames N         stop after N frames\n"
         "  --seed N           seed of the shared random source\n"
         "  --pref-dir DIR     folder of the stored settings\n"
         "  --screenshot FILE  save the last frame as PNG (after 60 frames without --frames);\n"
         "                     needs a window\n"
         "  --script FILE      play an input timeline, one input a line\n"
         "  --threads N        job threads, the main thread included\n" +
         std::string(gameHelp);
}

}  // namespace host

