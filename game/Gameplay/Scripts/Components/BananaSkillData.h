#pragma once
// One level row of the banana boomerang: row i applies at holder level i.
#include <cstdint>

#include "engine/core/DataReader.h"

struct BananaSkillData {
  // A boomerang must be able to catch up with the player and stay on screen.
  static constexpr float MAX_FLY_SPEED = 60.0f;

  float damage = 0.0f;     // of one hit, before the player's damage multiplier
  int32_t projectile = 0;  // boomerangs per volley
  float flySpeed = 0.0f;   // world units per second, both legs

  // Fails naming the file and field for a negative value, too many boomerangs or a fly speed
  // outside (0, MAX_FLY_SPEED]: a boomerang that cannot move would never come home.
  static BananaSkillData Read(const core::DataReader& row);
};
