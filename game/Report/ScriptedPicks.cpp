#include "Report/ScriptedPicks.h"

#include <array>
#include <string>
#include <string_view>

#include "Gameplay/Scripts/Systems/Base/GameControlSystem.h"
#include "engine/core/Log.h"
#include "engine/ecs/DefaultWorld.h"
#include "engine/input/InputTimeline.h"

namespace {

struct Pick {
  std::string_view name;
  void (*apply)(GameControlSystem&);
};

// The arguments the level-up choice passes.
constexpr std::array<Pick, 13> PICKS = {{
    {"KniveRotate", [](GameControlSystem& s) { s.UpdateKinve(); }},
    {"TomatoBomb", [](GameControlSystem& s) { s.UpdateTomato(); }},
    {"BananaBoomerang", [](GameControlSystem& s) { s.UpdateBanana(); }},
    {"LeafKunai", [](GameControlSystem& s) { s.UpdateLeaf(); }},
    {"ForceField", [](GameControlSystem& s) { s.UpdateForce(); }},
    {"CornRocket", [](GameControlSystem& s) { s.UpdateCorn(); }},
    {"Fertilizer", [](GameControlSystem& s) { s.UpdateDamage(10.0f); }},
    {"Armor", [](GameControlSystem& s) { s.UpdateArmor(10.0f); }},
    {"BraveHeart", [](GameControlSystem& s) { s.UpdateHealthRegen(2.0f); }},
    {"TravelNote", [](GameControlSystem& s) { s.UpdateExpGain(8.0f); }},
    {"Shoe", [](GameControlSystem& s) { s.UpdateMovementSpeed(10.0f); }},
    {"Magnet", [](GameControlSystem& s) { s.UpdateMagnet(50.0f); }},
    {"Heal", [](GameControlSystem& s) { s.Heal(); }},
}};

std::string Names() {
  std::string names;
  for (const Pick& pick : PICKS) names += (names.empty() ? "" : ", ") + std::string(pick.name);
  return names;
}

std::function<void()> ParsePick(const std::vector<std::string_view>& words) {
  if (words.size() != 1) throw input::InputTimeline::CommandError("pick takes one skill name");
  for (const Pick& pick : PICKS) {
    if (pick.name != words[0]) continue;
    return [pick] {
      auto* system = ecs::DefaultWorld::Exists() ? ecs::DefaultWorld::Get().TryGetExistingSystem<GameControlSystem>()
                                                 : nullptr;
      if (system == nullptr || !system->ShouldRun()) {
        core::Log::Warning("pick {}: no run to pick in yet", pick.name);
        return;
      }
      pick.apply(*system);
    };
  }
  throw input::InputTimeline::CommandError("unknown skill '" + std::string(words[0]) + "' (" + Names() + ")");
}

}  // namespace

void RegisterScriptedPicks() { input::InputTimeline::AddCommand("pick", &ParsePick); }
