/*
 * Reads one level row field by field through range checks, so a returned row holds no negative
 * number and at most 64 blades.
 */
#include "Gameplay/Scripts/Components/KniveWeaponData.h"

#include <cfloat>

KniveWeaponData KniveWeaponData::Read(const core::DataReader& row) {
  KniveWeaponData data;
  data.damage = row.FloatInRange("damage", 0.0f, FLT_MAX);
  data.knive = row.IntInRange("knive", 0, MAX_KNIVE);
  data.size = row.FloatInRange("size", 0.0f, FLT_MAX);
  data.duration = row.FloatInRange("duration", 0.0f, FLT_MAX);
  data.cooldown = row.FloatInRange("cooldown", 0.0f, FLT_MAX);
  return data;
}
