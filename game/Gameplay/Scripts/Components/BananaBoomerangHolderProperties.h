#pragma once
// The banana holder: its volley state, its boomerang and upgrade templates, and its level with
// the copied row.
#include <cstdint>

#include "Gameplay/Scripts/Components/BananaSkillData.h"
#include "Gameplay/Scripts/Components/VolleyState.h"
#include "engine/ecs/Entity.h"

struct BananaBoomerangHolderProperties : VolleyState {
  ecs::Entity bananaPrefab;
  ecs::Entity upgradeBananaPrefab;  // carried, never read
  int32_t level = 0;
  float damage = 0.0f;
  int32_t projectile = 0;
  float flySpeed = 0.0f;

  void CopyRow(const BananaSkillData& row) {
    damage = row.damage;
    projectile = row.projectile;
    flySpeed = row.flySpeed;
  }

  template <class F>
  void ForEachEntity(F&& fn) {
    fn(bananaPrefab);
    fn(upgradeBananaPrefab);
  }

  friend bool operator==(const BananaBoomerangHolderProperties&, const BananaBoomerangHolderProperties&) = default;
};
