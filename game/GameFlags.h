#pragma once
// The game's own flags. They are taken out of the command line before the host reads the rest.
#include <string>
#include <string_view>
#include <vector>

struct GameFlags {
  static constexpr std::string_view SYNOPSIS = " [--scene NAME] [--report]";
  static constexpr std::string_view HELP =
      "  --scene NAME       entity scene of the run: a name under data/ (Scenes/Chapter0)\n"
      "                     or the path of a scene file (/tmp/Mine.json)\n"
      "  --report           print the run's events as JSON lines; end with its outcome\n";

  // Entity scene of the run, a name under the data folder ("Scenes/Chapter0") or the path of a
  // scene file ending in ".json"; empty means the stored chapter's.
  std::string scene;
  // The run's events as JSON lines on standard output; the run ends with its outcome.
  bool report = false;

  // Removes the game's flags (and their values) from `args`, leaving the host's in their order.
  // Throws host::CommandLineError naming a bad one.
  static GameFlags Take(std::vector<std::string_view>& args);
};
