/*
 * Reads one kunai level row through range checks; addHit stops at the 15 enemies a kunai can
 * remember.
 */
#include "Gameplay/Scripts/Components/LeafSkillData.h"

#include <cfloat>

LeafSkillData LeafSkillData::Read(const core::DataReader& row) {
  LeafSkillData data;
  data.damage = row.FloatInRange("damage", 0.0f, FLT_MAX);
  data.projectile = row.IntInRange("projectile", 0, MAX_PROJECTILE);
  data.addHit = row.IntInRange("addHit", 0, MAX_ADD_HIT);
  return data;
}
