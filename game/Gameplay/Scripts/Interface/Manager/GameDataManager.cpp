/*
 * Reads and changes the balance through the shared settings; EarnCoin stores what Earning builds,
 * while other callers can add their own changes to it first.
 */
#include "Gameplay/Scripts/Interface/Manager/GameDataManager.h"

#include "engine/core/Saturating.h"
#include "engine/settings/SharedSettings.h"

int GameDataManager::GetCoin() { return settings::Shared().GetInt(COIN, 0); }

bool GameDataManager::SetCoin(int coin) { return settings::Shared().SetInt(COIN, coin); }

bool GameDataManager::EarnCoin(int coin) { return settings::Shared().Apply(Earning(coin)); }

settings::SettingsChanges GameDataManager::Earning(int coin, settings::SettingsChanges with) {
  return std::move(with.SetInt(COIN, core::SaturatingAdd(GetCoin(), coin)));
}

bool GameDataManager::SpendCoin(int coin, settings::SettingsChanges bought) {
  const int balance = GetCoin();
  // An exact balance is enough: 200 coins cover a price of 200 and leave 0.
  if (balance < coin) return false;
  settings::Shared().Apply(bought.SetInt(COIN, balance - coin));
  return true;
}
