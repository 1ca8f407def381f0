#pragma once
// The knife holder: its blade, upgrade-blade and slash templates, its level with the copied row,
// and the ring's phase (out while isCooldown is false, in while it is true).
#include <cstdint>

#include "Gameplay/Scripts/Components/KniveWeaponData.h"
#include "engine/ecs/Entity.h"

struct KniveHolderProperties {
  static constexpr int32_t SWAP_LEVEL = 5;      // the level at which the upgrade blades come
  static constexpr int32_t UPGRADED_LEVEL = 6;  // after the swap: out for good

  ecs::Entity knivePrefab;
  ecs::Entity upgradeKnivePrefab;
  ecs::Entity slashEffect;
  int32_t level = 0;
  int32_t kniveCount = 0;  // blades created so far
  int32_t kniveSort = 0;   // blades the ring was last laid out for
  float damage = 0.0f;
  int32_t kniveNo = 0;  // blades wanted
  float size = 0.0f;
  float cooldownSpell = 0.0f;
  float durationSpell = 0.0f;
  float countTime = 0.0f;  // seconds left in the current phase
  bool isCooldown = false;

  // The row's fields as a level-up copies them; nothing else changes.
  void CopyRow(const KniveWeaponData& row) {
    damage = row.damage;
    kniveNo = row.knive;
    size = row.size;
    durationSpell = row.duration;
    cooldownSpell = row.cooldown;
  }

  template <class F>
  void ForEachEntity(F&& fn) {
    fn(knivePrefab);
    fn(upgradeKnivePrefab);
    fn(slashEffect);
  }

  friend bool operator==(const KniveHolderProperties&, const KniveHolderProperties&) = default;
};
