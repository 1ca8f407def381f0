/*
 * Runs one level-up choice from the panel's showing to its hiding. OnEnable pops the panel in and
 * RollSkill puts the offers on the cards; a card's skillAction, connected in Awake, brings the
 * pick to UpdateSkill. That records it in roll, reports it, applies it to the run and hands time
 * back through UiManager. The owned skills live in roll, so they carry over from one showing to
 * the next.
 */
#include "Gameplay/Scripts/Interface/Manager/SkillManager.h"

#include "Framework/Scripts/Services/AdsManager.h"
#include "Gameplay/Scripts/Interface/Manager/UiManager.h"
#include "Gameplay/Scripts/Interface/Other/Widgets.h"
#include "Gameplay/Scripts/Interface/Skill/SkillOperations.h"
#include "Gameplay/Scripts/Systems/RunControl.h"
#include "engine/core/Random.h"
#include "engine/ecs/DefaultWorld.h"
#include "engine/input/InputDevices.h"
#include "engine/tween/SceneTweens.h"
#include "engine/ui/Button.h"

namespace {

constexpr float POP_IN_SECONDS = 0.5f;

}  // namespace

void SkillManager::Awake() {
  // Checked before roll is built from the catalogue, which later lookups also dereference.
  if (!skillData) throw std::logic_error("the level-up choice has no skill catalogue");
  roll = std::make_unique<SkillRoll>(*skillData);
  for (const scene::Ref<SkillButton>& button : skillButtons) {
    if (button) {
      _cards.push_back(button->skillAction.Connect(
          [this](SkillType type, int level, bool active) { UpdateSkill(type, level, active); }));
    }
  }
}

void SkillManager::OnEnable() {
  if (panel) {
    // From zero on each showing, and on real time, because UiManager sets the time scale to 0 as
    // it opens the panel.
    panel->transform.localScale = float3(0.0f);
    tween::Scale(*panel, 1.0f, POP_IN_SECONDS).SetEase(tween::Ease::OutBack).SetTimeMode(tween::TimeMode::Real);
  }
  RollSkill();
  // A gamepad's A and Enter pick the highlighted offer; the first is highlighted from the start.
  if (SkillButton* first = skillButtons.front().Get()) {
    if (ui::Button* button = first->GetComponent<ui::Button>()) button->Select();
  }
}

void SkillManager::RollSkill() {
  const SkillRoll::Offers offers = roll->RollSkill(core::Random::Shared());
  for (size_t i = 0; i < offers.size(); ++i) {
    SkillButton* button = skillButtons[i].Get();
    // An unset card drops its own offer; the offered report still holds all three.
    if (button == nullptr) continue;
    const SkillOffer& offer = offers[i];
    if (offer.skillType == SkillType::Heal) {
      button->SetupButtonHeal();
    } else {
      const SkillData& entry = skillData->Entry(offer.skillType);
      button->SetupButton(offer.skillType, entry._description, entry._icon, offer.isActiveSkill, offer.level);
    }
  }
  offered.Invoke(offers);
}

void SkillManager::RollSkillAds() {
  AdsManager::Instance().ShowRewardedVideo("RollSkill", {*this, [this](ShowResult result) {
    // A reward that comes once the choice has closed rolls too; the next level-up rolls afresh.
    if (result == ShowResult::Finished) RollSkill();
  }});
}

void SkillManager::UpdateSkill(SkillType skillType, int level, bool isActiveSkill) {
  AdsManager::Instance().ShowInterstitial("ChoiceSkill");
  // Take's answer decides whether the HUD gets an icon, so a skill that is merely raised uses up
  // no slot.
  const bool isNew = roll->Take(skillType, level, isActiveSkill);
  if (isNew) {
    ShowHudIcon(isActiveSkill ? activeSkillHolder : passiveSkillHolder,
                isActiveSkill ? activeSkillIndex : passiveSkillIndex, skillType);
  }
  picked.Invoke(skillType, level);
  ApplySkill(skillType);
  GetGameObject().SetActive(false);
  if (UiManager* ui = UiManager::instance.Get()) ui->PauseGame(false);
}

void SkillManager::Pick(int index) {
  if (index < 0 || index >= SkillRoll::OFFERS) return;
  if (SkillButton* button = skillButtons[static_cast<size_t>(index)].Get()) button->UpdateSkill();
}

void SkillManager::ShowHudIcon(std::vector<scene::Ref<ui::Image>>& slots, int& index, SkillType skillType) {
  if (index >= 0 && index < static_cast<int>(slots.size()) && slots[static_cast<size_t>(index)]) {
    const scene::Ref<ui::Image>& slot = slots[static_cast<size_t>(index)];
    Widgets::SetSprite(slot, skillData->Entry(skillType)._smallIcon);
    Widgets::SetShown(slot, true);
  }
  // Advances even when no slot was there: with six active slots, starting at 1, five new skills
  // show and a sixth is taken without an icon.
  ++index;
}

void SkillManager::ApplySkill(SkillType skillType) {
  if (RunControl* control = RunControl::Find(ecs::DefaultWorld::Get())) {
    ::ApplySkill(*control, skillType);
  }
}

void SkillManager::Update() {
  constexpr input::Key KEYS[SkillRoll::OFFERS] = {input::Key::Digit1, input::Key::Digit2, input::Key::Digit3};
  // The reroll's video covers the cards: a key reaches no more than a tap would.
  if (AdsManager::Instance().IsRewardedVideoShowing()) return;
  const input::InputDevices& devices = input::InputDevices::Shared();
  for (int i = 0; i < SkillRoll::OFFERS; ++i) {
    if (devices.KeyPressedThisFrame(KEYS[i])) {
      Pick(i);
      // One pick a frame: with 1 and 2 pressed together the first card wins, and the second is not
      // taken from a closed panel.
      return;
    }
  }
}
