#pragma once
// The skills a level-up can offer. The name of each value is also the title of its offer.
#include <cstdint>
#include <optional>
#include <string_view>

enum class SkillType : int32_t {
  KniveRotate = 0,
  TomatoBomb = 1,
  BananaBoomerang = 2,
  LeafKunai = 3,
  ForceField = 4,
  CornRocket = 5,
  Fertilizer = 6,
  Armor = 7,
  BraveHeart = 8,
  TravelNote = 9,
  Shoe = 10,
  Magnet = 11,
  Heal = 12,  // the offer when nothing can be raised; not in the catalogue
};

std::string_view SkillTypeName(SkillType type);
std::optional<SkillType> SkillTypeFromName(std::string_view name);
// Weapons are active skills; stat boosts (and the heal) are not.
bool IsActiveSkillType(SkillType type);
// The highest level a pick can bring the skill to: the starting weapon has one level more.
int SkillCap(SkillType type);
