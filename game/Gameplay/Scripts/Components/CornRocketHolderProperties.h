#pragma once
// The corn holder: its volley state, its rocket, upgrade and blast templates, and its level with
// the copied row.
#include <cstdint>

#include "Gameplay/Scripts/Components/CornSkillData.h"
#include "Gameplay/Scripts/Components/VolleyState.h"
#include "engine/ecs/Entity.h"

struct CornRocketHolderProperties : VolleyState {
  ecs::Entity cornPrefab;
  ecs::Entity upgradeCornPrefab;  // carried, never read
  ecs::Entity explosionEffect;
  int32_t level = 0;
  float damage = 0.0f;
  int32_t projectile = 0;
  float explosionRange = 0.0f;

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
