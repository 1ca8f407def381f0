/*
 * Sorts the arguments in one pass into the game's flags and the rest; when --scene is repeated,
 * the last name wins.
 */
#include "GameFlags.h"

#include "engine/host/CommandLine.h"

GameFlags GameFlags::Take(std::vector<std::string_view>& args) {
  GameFlags flags;
  std::vector<std::string_view> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view flag = args[i];
    if (flag == "--report") {
      flags.report = true;
    } else if (flag == "--scene") {
      flags.scene = std::string(host::CommandLine::ValueOf(args, i));
      if (flags.scene.empty()) throw host::CommandLineError("--scene needs a name");
    } else {
      rest.push_back(flag);
    }
  }
  // Replaced only after the loop, which still indexes args.
  args = std::move(rest);
  return flags;
}
