#pragma once
// The tomato holder: its tomato, upgrade and blast templates, its level with the copied row, and
// the volley state (pause before the next volley, gap before the next shot, shots so far, enemies
// aimed at).
#include <cstdint>

#include "Gameplay/Scripts/Components/TomatoSkillData.h"
#include "Gameplay/Scripts/Components/VolleyTargets.h"
#include "engine/ecs/Entity.h"

struct TomatoBombHolderProperties {
  ecs::Entity tomatoPrefab;
  ecs::Entity upgradeTomatoPrefab;  // carried, never read
  ecs::Entity explosionEffect;
  int32_t level = 0;
  float damage = 0.0f;
  int32_t projectile = 0;
  float explosionRange = 0.0f;
  float countTime = 0.0f;
  float count2ProjTime = 0.0f;
  int32_t countProjectile = 0;
  VolleyTargets targetSource;

  void CopyRow(const TomatoSkillData& row) {
    damage = row.damage;
    projectile = row.projectile;
    explosionRange = row.explosionRange;
  }

  template <class F>
  void ForEachEntity(F&& fn) {
    fn(tomatoPrefab);
    fn(upgradeTomatoPrefab);
    fn(explosionEffect);
  }

  friend bool operator==(const TomatoBombHolderProperties&, const TomatoBombHolderProperties&) = default;
};
