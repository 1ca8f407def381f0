/*
 * Sells one step of an upgrade and keeps the button's labels current. Upgrade pays with coins
 * through SpendCoin or, if that refuses, with a finished video; both paths end in ShowUpgraded.
 * That raises the shared coin notice, which redraws this button, the others and the home screen's
 * balance.
 */
#include "Gameplay/Scripts/Interface/Home/UpgradeButton.h"

#include "Framework/Scripts/Services/AdsManager.h"
#include "Gameplay/Scripts/Interface/Home/StartManager.h"
#include "Gameplay/Scripts/Interface/Manager/CurrencyManager.h"
#include "Gameplay/Scripts/Interface/Manager/GameDataManager.h"
#include "Gameplay/Scripts/Interface/Other/Widgets.h"

void UpgradeButton::Awake() {
  _coins = CurrencyManager::Instance().OnUpdateCurrency.Connect([this] { UpdateButton(); });
  CurrencyManager::Instance().UpdateCurrency();
}

void UpgradeButton::UpdateButton() {
  const int value = Upgrades::Value(upgradeType);
  Widgets::SetText(levelText, Upgrades::LevelText(upgradeType, value));
  Widgets::SetText(upgradeText, Upgrades::BonusText(upgradeType, value));
  Widgets::SetText(coinText, Upgrades::PriceText(GameDataManager::GetCoin()));
}

void UpgradeButton::Upgrade() {
  // The coins and the raised bonus land in one write: a kill never takes one without the other.
  if (GameDataManager::SpendCoin(Upgrades::PRICE, Upgrades::Raised(upgradeType))) {
    ShowUpgraded();
    return;
  }
  AdsManager::Instance().ShowRewardedVideo("Upgrade", {*this, [this](ShowResult result) {
    if (result != ShowResult::Finished) return;
    // The raised value is worked out from the bonus stored now, when the reward arrives, not at
    // the click.
    Upgrades::Apply(upgradeType);
    ShowUpgraded();
  }});
}

void UpgradeButton::ShowUpgraded() {
  CurrencyManager::Instance().UpdateCurrency();
  if (StartManager* start = StartManager::Instance.Get(); start != nullptr && start->levelUpEffect) {
    // Off and on again, so an effect still active from the last purchase is enabled afresh.
    start->levelUpEffect->SetActive(false);
    start->levelUpEffect->SetActive(true);
  }
}
