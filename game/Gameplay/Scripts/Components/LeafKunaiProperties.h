#pragma once
// One kunai: its damage fixed at the throw, flight time left, speed, hits left, the enemies it has
// damaged (by entity index) and its unit direction.
#include <cstdint>
#include <type_traits>

#include "engine/collections/FixedList.h"
#include "engine/math/Math.h"

struct LeafKunaiProperties {
  float damage = 0.0f;
  float lifeTime = 0.0f;
  float speed = 0.0f;
  float addHit = 0.0f;
  collections::FixedList<int32_t, 15> enemyWasTakeDamage;
  float3 direction{0.0f};

  bool CheckEnemyTakeDamage(int32_t key) const { return !enemyWasTakeDamage.Contains(key); }

  friend bool operator==(const LeafKunaiProperties&, const LeafKunaiProperties&) = default;
};

static_assert(std::is_trivially_copyable_v<LeafKunaiProperties>);
