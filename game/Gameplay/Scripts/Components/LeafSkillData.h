#pragma once
// One level row of the leaf kunai: row i applies at holder level i.
#include <cstdint>

#include "engine/core/DataReader.h"

struct LeafSkillData {
  static constexpr int32_t MAX_PROJECTILE = 64;
  // A kunai remembers at most this many enemies, so it cannot pierce more.
  static constexpr int32_t MAX_ADD_HIT = 15;

  float damage = 0.0f;     // of one hit, before the player's damage multiplier
  int32_t projectile = 0;  // kunai per fan
  int32_t addHit = 0;      // enemies each kunai may damage

  // Fails naming the file and field for a negative value, too many kunai or an addHit above
  // MAX_ADD_HIT.
  static LeafSkillData Read(const core::DataReader& row);
};
