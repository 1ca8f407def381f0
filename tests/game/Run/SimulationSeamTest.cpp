// The seam between the run's simulation (Systems, Components, Tags, Authoring) and its screens
// (Interface): either side includes the other only through Systems/RunControl.h and
// Interface/RunFeedback.h. The shared helpers of Others/ and everything outside the scripts
// folder stand on neither side.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path SCRIPTS = "Gameplay/Scripts";  // below game/, as the includes name it

enum class Side { Neither, Simulation, Interface };

// `path` relative to game/.
Side SideOf(const fs::path& path) {
  const fs::path relative = path.lexically_relative(SCRIPTS);
  if (relative.empty() || *relative.begin() == "..") return Side::Neither;
  const std::string top = relative.begin()->string();
  if (top == "Interface") return Side::Interface;
  if (top == "Systems" || top == "Components" || top == "Tags" || top == "Authoring") return Side::Simulation;
  return Side::Neither;
}

bool CrossesOutsideTheSeam(const fs::path& includer, const fs::path& included) {
  const Side from = SideOf(includer);
  const Side to = SideOf(included);
  if (from == Side::Neither || to == Side::Neither || from == to) return false;
  return included != (to == Side::Simulation ? SCRIPTS / "Systems/RunControl.h" : SCRIPTS / "Interface/RunFeedback.h");
}

fs::path GameFolder() {
  const char* root = std::getenv("HH_SOURCE_DIR");
  return (root != nullptr ? fs::path(root) : fs::path(HH_DATA_DIR).parent_path()) / "game";
}

struct Include {
  fs::path includer;  // relative to game/
  int line;
  fs::path included;  // relative to game/
};

// Every quoted include of a game source below the scripts folder that names a game file, by the
// game's own path or relative to the including file.
std::vector<Include> ScriptIncludes() {
  const fs::path game = GameFolder();
  const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> includes;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(game / SCRIPTS)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    const fs::path includer = entry.path().lexically_relative(game);
    std::ifstream in(entry.path());
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      std::smatch match;
      if (!std::regex_search(text, match, quoted)) continue;
      const fs::path named = match[1].str();
      if (fs::exists(game / named)) {
        includes.push_back({includer, line, named.lexically_normal()});
      } else if (fs::exists(entry.path().parent_path() / named)) {
        includes.push_back({includer, line, (includer.parent_path() / named).lexically_normal()});
      }
    }
  }
  return includes;
}

TEST(SimulationSeamTest, OnlyTheTwoSeamHeadersMayBeIncludedAcross) {
  struct Case {
    const char* includer;
    const char* included;
    bool crosses;
  };
  const Case cases[] = {
      {"Gameplay/Scripts/Systems/Base/SomethingElseSystem.cpp", "Gameplay/Scripts/Interface/RunFeedback.h", false},
      {"Gameplay/Scripts/Systems/Base/SomethingElseSystem.cpp", "Gameplay/Scripts/Interface/Manager/SoundManager.h", true},
      {"Gameplay/Scripts/Components/Aspects/PlayerAspect.h", "Gameplay/Scripts/Interface/Hud/RunTexts.h", true},
      {"Gameplay/Scripts/Interface/Manager/UiManager.cpp", "Gameplay/Scripts/Systems/RunControl.h", false},
      {"Gameplay/Scripts/Interface/Manager/UiManager.cpp", "Gameplay/Scripts/Systems/Base/GameControlSystem.h", true},
      {"Gameplay/Scripts/Interface/Manager/UiManager.cpp", "Gameplay/Scripts/Components/CountEnemyDead.h", true},
      {"Gameplay/Scripts/Interface/Skill/SkillRoll.cpp", "Gameplay/Scripts/Tags/EnemyTag.h", true},
      {"Gameplay/Scripts/Interface/Home/StartManager.cpp", "Gameplay/Scripts/Authoring/PlayerAuthoring.h", true},
      // Neither side: the shared helpers, the data types and the wiring outside the scripts.
      {"Gameplay/Scripts/Interface/Hud/ExperienceBar.cpp", "Gameplay/Scripts/Others/QLMCaculate.h", false},
      {"Gameplay/Scripts/Systems/Base/GameControlSystem.cpp", "Gameplay/Datas/SkillType.h", false},
      {"Report/RunReport.cpp", "Gameplay/Scripts/Systems/Base/GameControlSystem.h", false},
      {"Scenes/RunScreens.cpp", "Gameplay/Scripts/Interface/Manager/UiManager.h", false},
      // Within a side.
      {"Gameplay/Scripts/Systems/Skill/KniveSystem.h", "Gameplay/Scripts/Components/KniveProperties.h", false},
      {"Gameplay/Scripts/Interface/Manager/UiManager.cpp", "Gameplay/Scripts/Interface/Hud/RunTexts.h", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CrossesOutsideTheSeam(c.includer, c.included), c.crosses) << c.includer << " -> " << c.included;
  }
}

TEST(SimulationSeamTest, TheGameCrossesOnlyThroughTheSeam) {
  const std::vector<Include> includes = ScriptIncludes();
  int throughTheSeam = 0;
  for (const Include& include : includes) {
    EXPECT_FALSE(CrossesOutsideTheSeam(include.includer, include.included))
        << include.includer.string() << ":" << include.line << " includes " << include.included.string()
        << "; the simulation and the interface meet only in Systems/RunControl.h and Interface/RunFeedback.h";
    if (SideOf(include.includer) != SideOf(include.included) && SideOf(include.included) != Side::Neither &&
        SideOf(include.includer) != Side::Neither) {
      ++throughTheSeam;
    }
  }
  // The scan reads the tree: the screens and the systems do meet, through the seam.
  EXPECT_GT(includes.size(), 100u);
  EXPECT_GT(throughTheSeam, 0);
}

}  // namespace
