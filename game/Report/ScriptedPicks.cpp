/*
 * Adds the "pick" command to the input timeline. ParsePick checks the words and throws on a bad
 * script; the action it returns looks for the run only when it is called, as no world need exist
 * while the script is read.
 */
#include "Report/ScriptedPicks.h"

#include <optional>
#include <string>
#include <string_view>

#include "Gameplay/Scripts/Interface/Skill/SkillOperations.h"
#include "Gameplay/Scripts/Systems/Base/GameControlSystem.h"
#include "engine/core/Log.h"
#include "engine/ecs/DefaultWorld.h"
#include "engine/input/InputTimeline.h"

namespace {

// Lists the names for the error message. The loop relies on SkillType running from 0 without gaps
// and on Heal being its last value; a skill added after Heal would be left out.
std::string Names() {
  std::string names;
  for (int i = 0; i <= static_cast<int>(SkillType::Heal); ++i) {
    names += (names.empty() ? "" : ", ") + std::string(SkillTypeName(static_cast<SkillType>(i)));
  }
  return names;
}

std::function<void()> ParsePick(const std::vector<std::string_view>& words) {
  if (words.size() != 1) throw input::InputTimeline::CommandError("pick takes one skill name");
  const std::optional<SkillType> skill = SkillTypeFromName(words[0]);
  if (!skill) throw input::InputTimeline::CommandError("unknown skill '" + std::string(words[0]) + "' (" + Names() + ")");
  return [skill = *skill] {
    auto* system = ecs::DefaultWorld::Exists() ? ecs::DefaultWorld::Get().TryGetExistingSystem<GameControlSystem>()
                                               : nullptr;
    if (system == nullptr || !system->ShouldRun()) {
      core::Log::Warning("pick {}: no run to pick in yet", SkillTypeName(skill));
      return;
    }
    ApplySkill(*system, skill);
  };
}

}  // namespace

void RegisterScriptedPicks() { input::InputTimeline::AddCommand("pick", &ParsePick); }
