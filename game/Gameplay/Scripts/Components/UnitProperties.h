#pragma once
// Health, armour, speed and hit state of every unit (player, enemy, boss). All damage in the game
// goes through TakeDamage; handlers of lasting contact go through TakeDamageInWindow so that an
// attacker hits a unit at most once per window. Plain value: the operations touch only this value and
// allocate nothing, so jobs may run them on their own copies.
#include <cstdint>
#include <type_traits>

#include "engine/collections/FixedList.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Math.h"

struct UnitProperties {
  static constexpr int DAMAGE_SOURCE_CAPACITY = 31;
  static constexpr float CONTINUOUS_DAMAGE_WINDOW = 0.5f;  // seconds
  static constexpr float HEALTH_REGEN_PERIOD = 1.0f;       // seconds between regeneration ticks
  static constexpr float MAX_ARMOR_RATIO = 0.9f;           // armour stops at most 90 % of a hit

  float maxHealth = 0.0f;
  float health = 0.0f;
  float healthRegen = 0.0f;
  float armor = 0.0f;
  float movementSpeed = 0.0f;
  bool isKnockback = false;
  // Run-time state from here on.
  float knockbackForce = 0.0f;
  float knockbackTime = 0.0f;
  // Entity indices of the attackers that hit this unit in the current window.
  collections::FixedList<int32_t, DAMAGE_SOURCE_CAPACITY> damageSource;
  float countTimeContinuousDamage = 0.0f;
  float healthRegenCount = 0.0f;
  int32_t damageTake = 0;  // raw amount of the last hit; 0 shows nothing
  float3 damageTakePos{0.0f};

  // Armour cuts a hit by armor / damage, at most by MAX_ARMOR_RATIO; health is not clamped and a
  // dead unit is not refused: callers decide.
  // A unit as its editor object makes it: full health, every run-time field empty.
  static UnitProperties AtFullHealth(float maxHealth, float healthRegen, float armor, float movementSpeed);

  void TakeDamage(float damage);

  // The hit of lasting contact: when CheckCanTakeContinuousDamage allows `key`, takes the damage
  // and records `key` as having hit in this window. True when the hit landed.
  bool TakeDamageInWindow(int32_t key, float damage);

  // The window's key of an attacking entity.
  static int32_t AttackerKey(ecs::Entity attacker) { return static_cast<int32_t>(attacker.index); }

  // False when `key` already hit in this window, when the unit is dead, or when the window's list
  // is full (a further attacker counts as having hit already), so a true answer always leaves
  // room to append `key`.
  bool CheckCanTakeContinuousDamage(int32_t key) const;

  // Dead at or below 0 health; NaN health counts as dead.
  bool IsDead() const;

  // Called once per update by the unit's own system: counts the window down and, once it has run
  // out, forgets the attackers and opens the next window.
  void ResetContinuousDamage(float deltaTime);

  void TakeKnockback(float force, float duration);

  // One tick of healthRegen per second while hurt and alive; at full health the countdown stands.
  void HealthRenge(float timeDelta);

  void Heal(float heal);

  void IncreaseMovementSpeed(float percentSpeed);

 private:
  float ClampedHealth(float value) const;
};

static_assert(std::is_trivially_copyable_v<UnitProperties>);
static_assert(sizeof(collections::FixedList<int32_t, UnitProperties::DAMAGE_SOURCE_CAPACITY>) == 128,
              "the attacker list takes 128 bytes inline");
