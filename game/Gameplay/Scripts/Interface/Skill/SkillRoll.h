#pragma once
// The skills a run owns and the rules of the three offers of a level-up.
//
// Until the first pick every offer is a weapon. After it, each kind (weapons, stat boosts) has
// room for as many offers as it has owned skills below their cap plus free slots (six per kind);
// each button draws a kind among those with room, else it offers the heal. A skill is found by
// a scan from a random start over the catalogue (or, once six of its kind are owned, over the
// owned ones below their cap) that skips types already offered in this roll and capped skills.
#include <array>
#include <vector>

#include "Gameplay/Datas/SkillDatas.h"
#include "Gameplay/Scripts/Interface/Skill/SkillHolder.h"
#include "engine/core/Random.h"

struct SkillOffer {
  SkillType skillType = SkillType::Heal;
  int level = 0;  // the level owned now: 0 for a new skill, 5 for the heal
  bool isActiveSkill = false;

  bool operator==(const SkillOffer&) const = default;
};

class SkillRoll {
 public:
  static constexpr int OFFERS = 3;
  static constexpr int HEAL_LEVEL = 5;
  using Offers = std::array<SkillOffer, OFFERS>;

  // The run starts owning the catalogue's first weapon at level 1.
  explicit SkillRoll(const SkillDatas& catalogue);

  // The first-roll form until the first pick, then the rules with room and the heal.
  Offers RollSkill(core::Random& random);
  Offers FristRollSkill(core::Random& random);
  void CheckSkillFull();
  // Records a pick that brings `skillType` to `level`; true when the skill is newly gained.
  // The heal records nothing.
  bool Take(SkillType skillType, int level, bool isActiveSkill);
  // 0 when not owned.
  int OwnedLevel(SkillType skillType) const;

  std::vector<SkillType> tempActiveSkill;   // owned weapons below their cap
  std::vector<SkillType> tempPassiveSkill;  // owned stat boosts below their cap
  std::vector<SkillHolder> activeSkills;    // in the order gained; the starting weapon first
  std::vector<SkillHolder> passiveSkills;
  bool isTakeFristRoll = false;
  int activeSkillEmpty = 0;
  int passiveSkillEmpty = 0;

 private:
  SkillOffer Offer(bool active, const std::vector<SkillType>& offered, core::Random& random) const;

  const SkillDatas* _catalogue;
};
