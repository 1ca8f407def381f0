#pragma once
// The unit stats every boss object carries, and what each boss baker adds for them: the unit
// component at full health and the enemy tag (weapons hit bosses like any enemy). Bosses get no
// chapter buff, so the chapter never scales them.
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "engine/core/DataReader.h"
#include "engine/ecs/BakeContext.h"

struct BossStats {
  float maxHealth = 0.0f;
  float healthRegen = 0.0f;
  float armor = 0.0f;
  float movementSpeed = 0.0f;  // walking speed; once dead, the death timer
  float damage = 0.0f;         // "Attack": contact damage, and that of the boss's shots and blades

  // maxHealth, movementSpeed and damage are required; regeneration and armour default to 0.
  static BossStats Read(const core::DataReader& data);

  void Bake(ecs::BakeContext& context) const;
};
