/*
 * Maps each upgrade to its row of key, step, name and unit, and derives values and labels from it.
 * The level is not stored: it is worked out from the bonus.
 */
#include "Gameplay/Scripts/Interface/Home/UpgradeType.h"

#include <fmt/format.h>

#include "Gameplay/Scripts/Systems/RunControl.h"
#include "engine/core/Saturating.h"
#include "engine/settings/SharedSettings.h"

namespace Upgrades {
namespace {

struct Row {
  std::string_view key;
  int step;
  std::string_view name;
  std::string_view unit;
};

// In the order of the enum's values, which RowOf uses as the index: a new type needs its row at
// the same place.
constexpr Row ROWS[] = {{"BonusHp", 100, "Hp", ""}, {"BonusAtk", 10, "Atk", "%"}, {"BonusCoin", 10, "Coin", "%"}};

const Row& RowOf(UpgradeType type) { return ROWS[static_cast<size_t>(type)]; }

}  // namespace

std::string_view Key(UpgradeType type) { return RowOf(type).key; }

int Step(UpgradeType type) { return RowOf(type).step; }

int Value(UpgradeType type) { return settings::Shared().GetInt(Key(type), 0); }

settings::SettingsChanges Raised(UpgradeType type) {
  return settings::SettingsChanges().SetInt(Key(type), core::SaturatingAdd(Value(type), Step(type)));
}

void Apply(UpgradeType type) { settings::Shared().Apply(Raised(type)); }

std::string LevelText(UpgradeType type, int value) {
  // A bonus of 0 is level 1; an Atk bonus of 20 gives 20 / 10 + 1 = 3.
  return fmt::format("{} Lv{}", RowOf(type).name, value / RowOf(type).step + 1);
}

std::string BonusText(UpgradeType type, int value) { return fmt::format("+{}{}", value, RowOf(type).unit); }

std::string PriceText(int coins) { return coins >= PRICE ? fmt::format("{} <sprite=0>", PRICE) : "<size=65><sprite=1>"; }

std::string ProgressText(int playTime) {
  // 600 s make 100%; the cast drops the fraction, so 359 s read 59%.
  return fmt::format("{}%", static_cast<int>(static_cast<float>(playTime) / 6.0f));
}

float ProgressFill(int playTime) { return static_cast<float>(playTime) / RunControl::RUN_LENGTH; }

}  // namespace Upgrades
