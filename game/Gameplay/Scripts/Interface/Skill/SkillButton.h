#pragma once
// One offer of the level-up choice: title, description, icon, the kind's styling, the stars of
// the level owned (the next one blinking) and the NEW badge. A click raises skillAction with the
// level the skill will have.
#include <array>
#include <string>

#include "Gameplay/Datas/SkillType.h"
#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SkillButton final : public scene::Component {
 public:
  static constexpr int STARS = 6;
  static constexpr int SIXTH_STAR = 5;  // the starting weapon's last level

  scene::Ref<ui::Image> skillBackGround;
  scene::Ref<ui::Text> skillName;
  scene::Ref<ui::Text> skillDescription;
  scene::Ref<ui::Image> skillIcon;
  std::array<scene::Ref<ui::Image>, STARS> skillStars;  // each in a slot object of its own
  scene::Ref<scene::GameObject> newImage;
  std::string activeSkillSprite;
  std::string passiveSkillSprite;
  scene::Ref<scene::GameObject> activeSkillHolder;
  scene::Ref<scene::GameObject> passiveSkillHolder;
  SkillType skillType = SkillType::Heal;
  bool isActiveSkill = false;
  int skillLevel = 0;
  core::Action<SkillType, int, bool> skillAction;
  std::string healSprite;
  tween::TweenHandle starEffect;

  // `level` is the level owned now, 0 for a skill not owned.
  void SetupButton(SkillType type, const std::string& description, const std::string& icon, bool activeSkill, int level);
  void SetupButtonHeal();
  // The click.
  void UpdateSkill();

 protected:
  void OnDisable() override { StopStar(); }

 private:
  void StopStar();
  void Style(bool activeSkill);
  // Slots 0 to 4 shown and slot 5 hidden, or the other way round.
  void ShowSixthSlotOnly(bool sixthOnly);
  void BlinkStar(int index);
};
