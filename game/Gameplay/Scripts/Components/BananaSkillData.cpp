/*
 * Reads and checks one banana level row, sharing the tomato's limit on projectiles per volley.
 */
#include "Gameplay/Scripts/Components/BananaSkillData.h"

#include <cfloat>

#include "Gameplay/Scripts/Components/TomatoSkillData.h"

BananaSkillData BananaSkillData::Read(const core::DataReader& row) {
  BananaSkillData data;
  data.damage = row.FloatInRange("damage", 0.0f, FLT_MAX);
  data.projectile = row.IntInRange("projectile", 0, TomatoSkillData::MAX_PROJECTILE);
  data.flySpeed = row.FloatInRange("flySpeed", 0.0f, MAX_FLY_SPEED);
  // The range above lets 0 through, so it is rejected here.
  if (!(data.flySpeed > 0.0f)) row["flySpeed"].Fail("a boomerang needs a fly speed above 0");
  return data;
}
