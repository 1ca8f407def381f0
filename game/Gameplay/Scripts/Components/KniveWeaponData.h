#pragma once
// One level row of the knife ring: row i applies at holder level i.
#include <cstdint>

#include "engine/core/DataReader.h"

struct KniveWeaponData {
  // More blades than this is a data mistake, not a ring.
  static constexpr int32_t MAX_KNIVE = 64;

  float damage = 0.0f;    // before the player's damage multiplier
  int32_t knive = 0;      // number of blades
  float size = 0.0f;      // blade scale while out
  float duration = 0.0f;  // seconds out
  float cooldown = 0.0f;  // seconds in

  // Fails naming the file and field for a negative value or too many blades.
  static KniveWeaponData Read(const core::DataReader& row);
};
