#pragma once
// The corn holder: its rocket, upgrade and blast templates, its level with the copied row, and
// the volley state.
#include <cstdint>

#include "Gameplay/Scripts/Components/CornSkillData.h"
#include "Gameplay/Scripts/Components/VolleyTargets.h"
#include "engine/ecs/Entity.h"

struct CornRocketHolderProperties {
  ecs::Entity cornPrefab;
  ecs::Entity upgradeCornPrefab;  // carried, never read
  ecs::Entity explosionEffect;
  int32_t level = 0;
  float damage = 0.0f;
  int32_t projectile = 0;
  float explosionRange = 0.0f;
  float countTime = 0.0f;
  float count2ProjTime = 0.0f;
  int32_t countProjectile = 0;
  VolleyTargets targetSource;

  void CopyRow(const CornSkillData& row) {
    damage = row.damage;
    projectile = row.projectile;
    explosionRange = row.explosionRange;
  }

  template <class F>
  void ForEachEntity(F&& fn) {
    fn(cornPrefab);
    fn(upgradeCornPrefab);
    fn(explosionEffect);
  }

  friend bool operator==(const CornRocketHolderProperties&, const CornRocketHolderProperties&) = default;
};
