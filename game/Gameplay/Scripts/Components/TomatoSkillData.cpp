/*
 * Reads one tomato level row through range checks, so nothing in it is negative and a volley has
 * at most 64 shots.
 */
#include "Gameplay/Scripts/Components/TomatoSkillData.h"

#include <cfloat>

TomatoSkillData TomatoSkillData::Read(const core::DataReader& row) {
  TomatoSkillData data;
  data.damage = row.FloatInRange("damage", 0.0f, FLT_MAX);
  data.projectile = row.IntInRange("projectile", 0, MAX_PROJECTILE);
  data.explosionRange = row.FloatInRange("explosionRange", 0.0f, FLT_MAX);
  return data;
}
