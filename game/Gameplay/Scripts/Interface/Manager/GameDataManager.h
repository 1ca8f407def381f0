#pragma once
// The coin balance, kept only in the stored settings: every read goes to the store and every
// change is written through at once, so a purchase or a win survives the program being killed.
// The balance stops at the largest stored value. Each change answers whether it was stored.
#include <string>

#include "engine/settings/Settings.h"

class GameDataManager {
 public:
  static inline const std::string COIN = "Coin";

  GameDataManager() = delete;

  static int GetCoin();
  static bool SetCoin(int coin);
  static bool EarnCoin(int coin);
  // `with` and the balance raised by `coin`, as one change, so neither is stored without the other.
  static settings::SettingsChanges Earning(int coin, settings::SettingsChanges with = {});
  // Takes `coin` when the balance covers it, storing `bought` (what the coins pay for) in the same
  // write; otherwise changes nothing. Whether it was taken.
  static bool SpendCoin(int coin, settings::SettingsChanges bought = {});
};
