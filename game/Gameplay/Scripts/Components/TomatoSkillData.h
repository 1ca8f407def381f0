#pragma once
// One level row of the tomato bomb: row i applies at holder level i.
#include <cstdint>

#include "engine/core/DataReader.h"

struct TomatoSkillData {
  // More shots than this in one volley is a data mistake.
  static constexpr int32_t MAX_PROJECTILE = 64;

  float damage = 0.0f;          // of one shot, before the player's damage multiplier
  int32_t projectile = 0;       // shots per volley
  float explosionRange = 0.0f;  // blast radius in world units

  // Fails naming the file and field for a negative value or too many shots.
  static TomatoSkillData Read(const core::DataReader& row);
};
