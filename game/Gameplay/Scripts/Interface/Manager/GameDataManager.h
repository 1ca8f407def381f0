#pragma once
// The coin balance, kept only in the stored settings: every read goes to the store and every
// change is written through at once, so a purchase or a win survives the program being killed.
#include <string>

class GameDataManager {
 public:
  static inline const std::string COIN = "Coin";

  GameDataManager() = delete;

  static int GetCoin();
  static void SetCoin(int coin);
  static void EarnCoin(int coin);
  // Takes `coin` when the balance covers it; otherwise changes nothing.
  static bool SpendCoin(int coin);
};
