/*
 * Reads and bakes the stats the bosses share; damage is only read here, and each boss baker copies
 * it into its own component.
 */
#include "Gameplay/Scripts/Authoring/Enemy/BossStats.h"

#include <cfloat>

#include "Gameplay/Scripts/Tags/EnemyTag.h"

BossStats BossStats::Read(const core::DataReader& data) {
  BossStats stats;
  // FLT_MIN is the smallest positive normal float, so zero health is refused.
  stats.maxHealth = data.FloatInRange("maxHealth", FLT_MIN, FLT_MAX);
  stats.healthRegen = data.Float("healthRegen", 0.0f);
  stats.armor = data.Float("armor", 0.0f);
  stats.movementSpeed = data.FloatInRange("movementSpeed", 0.0f, FLT_MAX);
  stats.damage = data.FloatInRange("damage", 0.0f, FLT_MAX);
  return stats;
}

void BossStats::Bake(ecs::BakeContext& context) const {
  context.AddComponent(UnitProperties::AtFullHealth(maxHealth, healthRegen, armor, movementSpeed));
  context.AddComponent(EnemyTag{});
}
