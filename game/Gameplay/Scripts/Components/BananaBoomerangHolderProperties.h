#pragma once
// The banana holder: its boomerang and upgrade templates, its level with the copied row, and the
// volley state.
#include <cstdint>

#include "Gameplay/Scripts/Components/BananaSkillData.h"
#include "Gameplay/Scripts/Components/VolleyTargets.h"
#include "engine/ecs/Entity.h"

struct BananaBoomerangHolderProperties {
  ecs::Entity bananaPrefab;
  ecs::Entity upgradeBananaPrefab;  // carried, never read
  int32_t level = 0;
  float damage = 0.0f;
  int32_t projectile = 0;
  float flySpeed = 0.0f;
  float countTime = 0.0f;
  float count2ProjTime = 0.0f;
  int32_t countProjectile = 0;
  VolleyTargets targetSource;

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
