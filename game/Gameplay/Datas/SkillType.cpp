/*
 * Converts skills to and from their names through one table indexed by enum value, so NAMES must
 * keep the enum's order and length.
 */
#include "Gameplay/Datas/SkillType.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 13> NAMES = {
    "KniveRotate", "TomatoBomb", "BananaBoomerang", "LeafKunai", "ForceField", "CornRocket", "Fertilizer",
    "Armor",       "BraveHeart", "TravelNote",      "Shoe",      "Magnet",     "Heal"};

}  // namespace

std::string_view SkillTypeName(SkillType type) { return NAMES.at(static_cast<size_t>(type)); }

std::optional<SkillType> SkillTypeFromName(std::string_view name) {
  for (size_t i = 0; i < NAMES.size(); ++i) {
    if (NAMES[i] == name) return static_cast<SkillType>(i);
  }
  return std::nullopt;
}

// Relies on the weapons holding the lowest values, 0 to 5; a new weapon must stay within that
// block.
bool IsActiveSkillType(SkillType type) { return type <= SkillType::CornRocket; }

int SkillCap(SkillType type) { return type == SkillType::KniveRotate ? 6 : 5; }
