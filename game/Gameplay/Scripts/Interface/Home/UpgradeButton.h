#pragma once
// One permanent-upgrade button of the home screen: its labels follow the stored bonus and the
// balance; a click buys a step for 200 coins, or asks for a rewarded video when short of them.
#include "Gameplay/Scripts/Interface/Home/UpgradeType.h"
#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class UpgradeButton final : public scene::Component {
 public:
  UpgradeType upgradeType = UpgradeType::Hp;
  scene::Ref<ui::Text> levelText;
  scene::Ref<ui::Text> upgradeText;
  scene::Ref<ui::Text> coinText;  // the price label

  void UpdateButton();
  void Upgrade();

 protected:
  void Awake() override;

 private:
  void ShowUpgraded();

  core::Subscription _coins;  // to the coin count, which outlives the home screen
};
