#pragma once
// The ten kinds of basic enemy. The values index the wave table's entries and DataHolder's
// enemy templates; the names are what the wave rows may write in place of the number.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

enum class BasicEnemyType : int32_t {
  Potato = 0,
  LavaMonster = 1,
  Chit = 2,
  Slime = 3,
  Wolf = 4,
  Bee = 5,
  Snail = 6,
  Ghost = 7,
  Bat = 8,
  FireBat = 9,
};

inline constexpr int BASIC_ENEMY_TYPE_COUNT = 10;

inline constexpr std::array<std::string_view, BASIC_ENEMY_TYPE_COUNT> BASIC_ENEMY_TYPE_NAMES = {
    "Potato", "LavaMonster", "Chit", "Slime", "Wolf", "Bee", "Snail", "Ghost", "Bat", "FireBat"};

inline std::optional<BasicEnemyType> BasicEnemyTypeFromName(std::string_view name) {
  for (int i = 0; i < BASIC_ENEMY_TYPE_COUNT; ++i) {
    if (BASIC_ENEMY_TYPE_NAMES[static_cast<size_t>(i)] == name) return static_cast<BasicEnemyType>(i);
  }
  return std::nullopt;
}
