#include "Gameplay/Scripts/Interface/Manager/GameDataManager.h"

#include "engine/settings/SharedSettings.h"

int GameDataManager::GetCoin() { return settings::Shared().GetInt(COIN, 0); }

void GameDataManager::SetCoin(int coin) { settings::Shared().SetInt(COIN, coin); }

void GameDataManager::EarnCoin(int coin) { SetCoin(coin + GetCoin()); }

bool GameDataManager::SpendCoin(int coin) {
  const int balance = GetCoin();
  if (balance < coin) return false;
  SetCoin(balance - coin);
  return true;
}
