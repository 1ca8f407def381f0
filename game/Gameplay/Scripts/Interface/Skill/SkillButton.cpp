/*
 * Fills one offer's widgets and keeps the type, level and kind that a click will report. Both
 * setups call StopStar first, because it finds the blinking star by the old skillLevel, which must
 * not be overwritten before that. The level owned doubles as the index of the star on offer.
 */
#include "Gameplay/Scripts/Interface/Skill/SkillButton.h"

#include "Gameplay/Scripts/Interface/Other/Widgets.h"

namespace {

constexpr float STAR_BLINK_SECONDS = 1.0f;

scene::GameObject* SlotOf(const scene::Ref<ui::Image>& star) {
  return star ? star->GetGameObject().Parent() : nullptr;
}

}  // namespace

void SkillButton::StopStar() {
  if (skillLevel >= 0 && skillLevel < STARS && skillStars[static_cast<size_t>(skillLevel)]) {
    // A blink can be stopped at any alpha, so the star is made opaque again before it is reused.
    skillStars[static_cast<size_t>(skillLevel)]->color = float4(1.0f);
  }
  starEffect.Kill();
}

void SkillButton::SetupButton(SkillType type, const std::string& description, const std::string& icon, bool activeSkill,
                              int level) {
  StopStar();
  Widgets::SetText(skillName, std::string(SkillTypeName(type)));
  Widgets::SetText(skillDescription, description);
  Widgets::SetSprite(skillIcon, icon);
  skillType = type;
  isActiveSkill = activeSkill;
  Style(activeSkill);
  skillLevel = level;
  Widgets::SetShown(newImage, level == 0);
  // From level 5 on, the single sixth slot stands in for the row of five.
  if (level >= SIXTH_STAR) {
    ShowSixthSlotOnly(true);
    BlinkStar(SIXTH_STAR);
    return;
  }
  ShowSixthSlotOnly(false);
  // Level 2 shows stars 0 to 2: the first two steady for the levels owned, star 2 blinking for the
  // one on offer.
  for (int i = 0; i < SIXTH_STAR; ++i) {
    if (skillStars[static_cast<size_t>(i)]) skillStars[static_cast<size_t>(i)]->GetGameObject().SetActive(i <= level);
  }
  BlinkStar(level);
}

void SkillButton::SetupButtonHeal() {
  StopStar();
  Widgets::SetText(skillName, "Heal");
  Widgets::SetText(skillDescription, "Heal 25% health");
  Widgets::SetSprite(skillIcon, healSprite);
  Style(false);
  skillLevel = SIXTH_STAR;
  skillType = SkillType::Heal;
  isActiveSkill = false;
  Widgets::SetShown(newImage, false);
  ShowSixthSlotOnly(false);
  for (int i = 0; i < SIXTH_STAR; ++i) {
    if (skillStars[static_cast<size_t>(i)]) skillStars[static_cast<size_t>(i)]->GetGameObject().SetActive(true);
  }
}

void SkillButton::UpdateSkill() { skillAction.Invoke(skillType, skillLevel + 1, isActiveSkill); }

void SkillButton::Style(bool activeSkill) {
  Widgets::SetSprite(skillBackGround, activeSkill ? activeSkillSprite : passiveSkillSprite);
  Widgets::SetShown(activeSkillHolder, activeSkill);
  Widgets::SetShown(passiveSkillHolder, !activeSkill);
}

void SkillButton::ShowSixthSlotOnly(bool sixthOnly) {
  for (int i = 0; i < STARS; ++i) {
    // With sixthOnly false, slots 0 to 4 compare false with false and show, while slot 5 compares
    // true with false and hides.
    if (scene::GameObject* slot = SlotOf(skillStars[static_cast<size_t>(i)])) slot->SetActive((i == SIXTH_STAR) == sixthOnly);
  }
}

void SkillButton::BlinkStar(int index) {
  const scene::Ref<ui::Image>& star = skillStars[static_cast<size_t>(index)];
  if (!star) return;
  // The sixth star is not reached by the loop in SetupButton, so it is switched on here. The blink
  // runs on real time because a level-up stops the game.
  star->GetGameObject().SetActive(true);
  starEffect = Widgets::Blink(*star, 1.0f, 0.0f, STAR_BLINK_SECONDS, tween::TimeMode::Real);
}
