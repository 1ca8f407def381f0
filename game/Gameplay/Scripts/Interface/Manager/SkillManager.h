#pragma once
// The level-up choice, on the level-up panel: each showing pops the panel in and rolls three
// offers onto the buttons; a pick records the skill, shows a new skill's icon in the next HUD
// slot of its kind, calls run control's operation for it, hides the panel and lets time run.
// A finished rewarded video rerolls the offers. Skills last one run (the scene is loaded anew).
#include <array>
#include <memory>
#include <vector>

#include "Gameplay/Datas/SkillDatas.h"
#include "Gameplay/Scripts/Interface/Skill/SkillButton.h"
#include "Gameplay/Scripts/Interface/Skill/SkillRoll.h"
#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class SkillManager final : public scene::Component {
 public:
  std::shared_ptr<const SkillDatas> skillData;
  std::array<scene::Ref<SkillButton>, SkillRoll::OFFERS> skillButtons;
  std::vector<scene::Ref<ui::Image>> activeSkillHolder;  // slot 0 shows the starting weapon
  int activeSkillIndex = 1;
  std::vector<scene::Ref<ui::Image>> passiveSkillHolder;
  int passiveSkillIndex = 0;
  scene::Ref<scene::GameObject> panel;
  std::unique_ptr<SkillRoll> roll;  // the owned skills and the offer rules; made on creation

  // For the run's report.
  core::Action<const SkillRoll::Offers&> offered;
  core::Action<SkillType, int> picked;

  void RollSkill();
  // The reroll button: new offers for a finished rewarded video.
  void RollSkillAds();
  void UpdateSkill(SkillType skillType, int level, bool isActiveSkill);
  // The button of offer `index`, for keys and scripts.
  void Pick(int index);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void ApplySkill(SkillType skillType);
  void ShowHudIcon(std::vector<scene::Ref<ui::Image>>& slots, int& index, SkillType skillType);

  std::vector<core::Subscription> _cards;  // to each card's pick
};
