#pragma once
// The kunai holder: its kunai and upgrade templates, its level with the copied row, and the time
// left before the next fan.
#include <cstdint>

#include "Gameplay/Scripts/Components/LeafSkillData.h"
#include "engine/ecs/Entity.h"

struct LeafKunaiHolderProperties {
  ecs::Entity leafPrefab;
  ecs::Entity upgradeLeafPrefab;  // carried, never read
  int32_t level = 0;
  float damage = 0.0f;
  int32_t projectile = 0;
  int32_t addHit = 0;
  float countTime = 0.0f;

  void CopyRow(const LeafSkillData& row) {
    damage = row.damage;
    projectile = row.projectile;
    addHit = row.addHit;
  }

  template <class F>
  void ForEachEntity(F&& fn) {
    fn(leafPrefab);
    fn(upgradeLeafPrefab);
  }

  friend bool operator==(const LeafKunaiHolderProperties&, const LeafKunaiHolderProperties&) = default;
};
