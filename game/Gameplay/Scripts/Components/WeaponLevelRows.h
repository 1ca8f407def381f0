#pragma once
// How many level rows each weapon's table must hold: one per level a pick can reach. Rows past
// these are never read.
#include <cstddef>

struct WeaponLevelRows {
  static constexpr std::size_t KNIVE = 6;  // levels 0 to 5; 6 is the upgrade swap's, without a row
  static constexpr std::size_t OTHER = 5;  // levels 0 to 4
};
