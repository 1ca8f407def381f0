#pragma once
// The skill catalogue: the six weapons (the starting knife ring first) and the six stat boosts,
// each with its offer text and icons (sprite names), read from data/Skills/SkillDatas.json.
#include <filesystem>
#include <string>
#include <vector>

#include "Gameplay/Datas/SkillType.h"
#include "engine/core/DataReader.h"

struct SkillData {
  SkillType _skillType = SkillType::KniveRotate;
  std::string _description;
  std::string _icon;       // the offer's icon
  std::string _smallIcon;  // the HUD icon of an owned skill
};

class SkillDatas {
 public:
  static constexpr size_t SKILLS_PER_KIND = 6;

  std::vector<SkillData> activeSkill;
  std::vector<SkillData> passiveSkill;

  // Throws core::DataError naming the file and field: each list holds six skills of its own
  // kind, each skill once, and the weapons start with KniveRotate.
  static SkillDatas Read(const core::DataReader& data);
  static SkillDatas Load(const std::filesystem::path& file);

  // The entry of a catalogued type; throws std::out_of_range for Heal.
  const SkillData& Entry(SkillType type) const;
};
