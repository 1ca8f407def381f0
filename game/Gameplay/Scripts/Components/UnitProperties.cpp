/*
 * Applies hits, healing and timers to one unit's own fields. Lasting contact is checked against
 * the attackers of the current window, then goes through the same armour formula as a direct hit,
 * and the attacker is recorded until the window is renewed. Healing and regeneration share one
 * clamp, while damage may push health below zero.
 */
#include "Gameplay/Scripts/Components/UnitProperties.h"

#include <cmath>
#include <limits>

namespace {

// Truncation toward zero that stays defined for NaN and for amounts beyond int32.
int32_t TruncateToInt(float value) {
  if (std::isnan(value)) return 0;
  constexpr float LIMIT = 2147483648.0f;  // 2^31, exact in float
  if (value >= LIMIT) return std::numeric_limits<int32_t>::max();
  // The lower test is strict because -2^31 itself fits in int32, while +2^31 does not.
  if (value < -LIMIT) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}  // namespace

UnitProperties UnitProperties::AtFullHealth(float maxHealth, float healthRegen, float armor, float movementSpeed) {
  UnitProperties unit;
  unit.maxHealth = maxHealth;
  unit.health = maxHealth;
  unit.healthRegen = healthRegen;
  unit.armor = armor;
  unit.movementSpeed = movementSpeed;
  return unit;
}

void UnitProperties::TakeDamage(float damage) {
  float ratio = armor / damage;
  // Zero armour against zero damage gives NaN, which is treated as the cap. Armour 5 against 20
  // gives 0.25, so 15 health is lost; against 4 it gives 1.25, capped to 0.9, so 0.4 is lost.
  if (std::isnan(ratio) || ratio > MAX_ARMOR_RATIO) ratio = MAX_ARMOR_RATIO;
  const float factor = ratio < 0.0f ? 1.0f : 1.0f - ratio;
  health -= factor * damage;
  damageTake = TruncateToInt(damage);
}

bool UnitProperties::CheckCanTakeContinuousDamage(int32_t key) const {
  return health > 0.0f && !damageSource.IsFull() && !damageSource.Contains(key);
}

bool UnitProperties::TakeDamageInWindow(int32_t key, float damage) {
  if (!CheckCanTakeContinuousDamage(key)) return false;
  TakeDamage(damage);
  damageSource.Add(key);  // the check leaves room
  return true;
}

bool UnitProperties::IsDead() const { return !(health > 0.0f); }

void UnitProperties::ResetContinuousDamage(float deltaTime) {
  // The call that brings the countdown to zero still returns; the next one clears the list, so a
  // window slightly outlasts 0.5 seconds.
  if (countTimeContinuousDamage > 0.0f) {
    countTimeContinuousDamage -= deltaTime;
    return;
  }
  damageSource.Clear();
  countTimeContinuousDamage = CONTINUOUS_DAMAGE_WINDOW;
}

void UnitProperties::TakeKnockback(float force, float duration) {
  knockbackForce = force;
  knockbackTime = duration;
  isKnockback = true;
}

void UnitProperties::HealthRenge(float timeDelta) {
  if (healthRegen == 0.0f || health <= 0.0f || health == maxHealth) return;
  if (healthRegenCount > 0.0f) {
    healthRegenCount -= timeDelta;
    return;
  }
  health = ClampedHealth(health + healthRegen);
  healthRegenCount = HEALTH_REGEN_PERIOD;
}

void UnitProperties::Heal(float heal) { health = ClampedHealth(health + heal); }

void UnitProperties::IncreaseMovementSpeed(float percentSpeed) {
  movementSpeed += percentSpeed * 5.0f / 100.0f;
}

float UnitProperties::ClampedHealth(float value) const {
  // Tested first because NaN fails both comparisons below and would be returned as it is.
  if (std::isnan(value)) return maxHealth;
  if (value < 0.0f) return 0.0f;
  if (value > maxHealth) return maxHealth;
  return value;
}
