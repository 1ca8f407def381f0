#pragma once
// The tomato holder: its volley state, its tomato, upgrade and blast templates, and its level
// with the copied row.
#include <cstdint>

#include "Gameplay/Scripts/Components/TomatoSkillData.h"
#include "Gameplay/Scripts/Components/VolleyState.h"
#include "engine/ecs/Entity.h"

struct TomatoBombHolderProperties : VolleyState {
  ecs::Entity tomatoPrefab;
  ecs::Entity upgradeTomatoPrefab;  // carried, never read
  ecs::Entity explosionEffect;
  int32_t level = 0;
  float damage = 0.0f;
  int32_t projectile = 0;
  float explosionRange = 0.0f;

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
