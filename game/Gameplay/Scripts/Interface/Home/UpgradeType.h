#pragma once
// The permanent upgrades bought on the home screen: each raises one stored bonus by its step for
// 200 coins (or a finished rewarded video), up to the largest stored value.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/settings/Settings.h"

enum class UpgradeType : int32_t { Hp = 0, Atk = 1, Coin = 2 };

namespace Upgrades {

constexpr int PRICE = 200;

std::string_view Key(UpgradeType type);
int Step(UpgradeType type);
int Value(UpgradeType type);
// The stored bonus raised by one step, as a change to store (with the coins that pay for it).
settings::SettingsChanges Raised(UpgradeType type);
// Stores Raised(type) alone.
void Apply(UpgradeType type);
// "Hp Lv3", and "+200" or "+20%".
std::string LevelText(UpgradeType type, int value);
std::string BonusText(UpgradeType type, int value);
// The price label: the price while the balance covers it, else the video mark.
std::string PriceText(int coins);
// The share of the chapter's ten minutes the last lost run reached: "50%", and the fill.
std::string ProgressText(int playTime);
float ProgressFill(int playTime);

}  // namespace Upgrades
