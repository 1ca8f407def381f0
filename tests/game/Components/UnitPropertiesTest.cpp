/*
 * Exercises a unit's hits, hit windows, regeneration, healing, knockback and speed on a bare
 * struct, without a world or a system. Windowed hits depend on two calls per step:
 * ResetContinuousDamage runs the window down and empties the attacker list, then
 * TakeDamageInWindow consults that list before hurting the unit. Plain TakeDamage has no such
 * guard. Many rows feed NaN or infinity, because which way a comparison is written decides where
 * such values end up.
 */
#include "Gameplay/Scripts/Components/UnitProperties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float STEP = 1.0f / 60.0f;

// Fields other than the two health values keep their defaults, so a test sets only what it is
// about.
UnitProperties Unit(float health, float maxHealth = 100.0f) {
  UnitProperties unit;
  unit.maxHealth = maxHealth;
  unit.health = health;
  return unit;
}

}  // namespace

TEST(UnitPropertiesTest, ArmourCutsAHitByItsRatioToTheHitAtMostByNinetyPercent) {
  struct Case {
    float armor;
    float damage;
    float expectedHealth;
    int32_t expectedDamageTake;
  };
  // The health lost is damage * (1 - ratio), where ratio is armor / damage held between 0 and 0.9.
  // Armour 5 against 10 gives 0.5, so 5 is lost; armour 10 against 5 gives 2, capped to 0.9, so
  // 0.5 is lost. damageTake ignores armour, and in the last row 3e9 does not fit an int32_t, so it
  // stops at the largest value.
  const std::vector<Case> cases = {
      {0.0f, 10.0f, 90.0f, 10},
      {5.0f, 10.0f, 95.0f, 10},
      {9.0f, 10.0f, 99.0f, 10},    // ratio exactly at the cap
      {10.0f, 5.0f, 99.5f, 5},     // ratio 2 capped at 0.9
      {-5.0f, 10.0f, 90.0f, 10},   // negative armour: the full hit, never more
      {0.0f, 7.9f, 92.1f, 7},      // damageTake is the raw hit truncated
      {0.0f, 0.5f, 99.5f, 0},      // no number to show, yet the health falls
      {0.0f, 0.0f, 100.0f, 0},     // 0 / 0 is NaN: capped, and nothing is taken
      {3.0f, 0.0f, 100.0f, 0},     // ratio +inf
      {NaN, 10.0f, 99.0f, 10},     // NaN ratio capped at 0.9
      {0.0f, 3e9f, 100.0f - 3e9f, std::numeric_limits<int32_t>::max()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "armor " << c.armor << " damage " << c.damage);
    UnitProperties unit = Unit(100.0f);
    unit.armor = c.armor;
    unit.damageTake = 42;  // the previous hit's amount must not linger
    unit.TakeDamage(c.damage);
    EXPECT_FLOAT_EQ(unit.health, c.expectedHealth);
    EXPECT_EQ(unit.damageTake, c.expectedDamageTake);
  }
}

TEST(UnitPropertiesTest, TakeDamageNeitherClampsNorRefusesTheDead) {
  UnitProperties unit = Unit(3.0f);
  unit.TakeDamage(10.0f);
  EXPECT_FLOAT_EQ(unit.health, -7.0f);
  unit.TakeDamage(10.0f);
  EXPECT_FLOAT_EQ(unit.health, -17.0f);

  // A NaN hit spreads into the health, and damageTake becomes 0 because NaN has no integer value.
  // IsDead has to count NaN as dead, or such a unit could never be killed.
  UnitProperties poisoned = Unit(50.0f);
  poisoned.TakeDamage(NaN);
  EXPECT_TRUE(std::isnan(poisoned.health));
  EXPECT_EQ(poisoned.damageTake, 0);
  EXPECT_TRUE(poisoned.IsDead());
}

TEST(UnitPropertiesTest, IsDeadAtOrBelowZeroAndForNaN) {
  struct Case {
    float health;
    bool dead;
  };
  for (const Case& c : std::vector<Case>{{1.0f, false}, {1e-30f, false}, {0.0f, true},
                                         {-0.0f, true}, {-1.0f, true}, {NaN, true}}) {
    SCOPED_TRACE(c.health);
    EXPECT_EQ(Unit(c.health).IsDead(), c.dead);
  }
}

TEST(UnitPropertiesTest, SameAttackerHitsOncePerWindowOfThirtyOneFixedSteps) {
  UnitProperties unit = Unit(1000.0f);
  std::vector<int> hitSteps;
  for (int step = 1; step <= 70; ++step) {
    // The reset comes before the hit, as the hit on step 32 needs the list emptied in that same
    // step. Step 1 opens the window, steps 2 to 31 count it down, and step 32 empties the list.
    unit.ResetContinuousDamage(STEP);
    if (unit.TakeDamageInWindow(7, 1.0f)) hitSteps.push_back(step);
  }
  // 30 decrements of 1/60 take 0.5 to just below 0, so the list is emptied every 31st step.
  EXPECT_EQ(hitSteps, (std::vector<int>{1, 32, 63}));
  EXPECT_FLOAT_EQ(unit.health, 997.0f);
}

TEST(UnitPropertiesTest, EachAttackerHitsOnceInTheSameWindow) {
  UnitProperties unit = Unit(100.0f);
  unit.ResetContinuousDamage(STEP);
  EXPECT_TRUE(unit.TakeDamageInWindow(1, 10.0f));
  // This second step only shortens the window, so attacker 1 is still listed while attacker 2 is
  // not.
  unit.ResetContinuousDamage(STEP);
  EXPECT_FALSE(unit.TakeDamageInWindow(1, 10.0f));
  EXPECT_TRUE(unit.TakeDamageInWindow(2, 10.0f));
  EXPECT_FALSE(unit.TakeDamageInWindow(2, 10.0f));
  EXPECT_FLOAT_EQ(unit.health, 80.0f);
  EXPECT_EQ(unit.damageSource.Size(), 2);
}

TEST(UnitPropertiesTest, DeadUnitRefusesEveryWindowedHit) {
  for (float health : {0.0f, -5.0f, NaN}) {
    SCOPED_TRACE(health);
    UnitProperties unit = Unit(health);
    unit.ResetContinuousDamage(STEP);
    // Asks the check itself, without a hit, so the refusal can only come from the unit's health.
    EXPECT_FALSE(unit.CheckCanTakeContinuousDamage(3));
  }
  // Killed by the first attacker: the next one, not yet in the list, is refused too.
  UnitProperties unit = Unit(5.0f);
  EXPECT_TRUE(unit.TakeDamageInWindow(1, 10.0f));
  EXPECT_FALSE(unit.TakeDamageInWindow(2, 10.0f));
  EXPECT_FLOAT_EQ(unit.health, -5.0f);
}

TEST(UnitPropertiesTest, AttackerBeyondTheListsCapacityCountsAsAlreadyHit) {
  UnitProperties unit = Unit(1000.0f);
  unit.ResetContinuousDamage(STEP);
  for (int32_t attacker = 0; attacker < UnitProperties::DAMAGE_SOURCE_CAPACITY; ++attacker) {
    // Each attacker takes 1 health, so the 969 expected below also pins the capacity at 31
    // entries.
    ASSERT_TRUE(unit.TakeDamageInWindow(attacker, 1.0f));
  }
  unit.damageTake = 0;

  // An attacker that cannot be recorded must not hurt the unit, or it could hit again on every
  // step of the window.
  EXPECT_FALSE(unit.TakeDamageInWindow(500, 1.0f));
  EXPECT_FLOAT_EQ(unit.health, 969.0f);
  EXPECT_EQ(unit.damageTake, 0);
  EXPECT_EQ(unit.damageSource.Size(), UnitProperties::DAMAGE_SOURCE_CAPACITY);
  EXPECT_FALSE(unit.damageSource.Contains(500));

  // The next window, 31 steps on, has room again.
  for (int step = 0; step < 31; ++step) unit.ResetContinuousDamage(STEP);
  EXPECT_TRUE(unit.TakeDamageInWindow(500, 1.0f));
}

TEST(UnitPropertiesTest, RegenerationTicksOnlyWhileHurtAndAlive) {
  struct Case {
    const char* name;
    float health;
    float healthRegen;
    float healthRegenCount;
    float expectedHealth;
    float expectedCount;
  };
  // A tick happens when the countdown is at 0, and it sets the countdown to 1 second without also
  // subtracting the step. In the first row 99 + 2 = 101 is clamped to 100 and the count reads 1,
  // not 0.75.
  const std::vector<Case> cases = {
      {"first tick at once, clamped", 99.0f, 2.0f, 0.0f, 100.0f, 1.0f},
      {"tick below the ceiling", 50.0f, 2.0f, 0.0f, 52.0f, 1.0f},
      {"counting down", 50.0f, 2.0f, 0.5f, 50.0f, 0.5f - 0.25f},
      {"countdown stands at full health", 100.0f, 2.0f, 0.5f, 100.0f, 0.5f},
      {"no regeneration", 50.0f, 0.0f, 0.0f, 50.0f, 0.0f},
      {"dead", 0.0f, 2.0f, 0.0f, 0.0f, 0.0f},
      {"negative regeneration stops at 0", 1.0f, -5.0f, 0.0f, 0.0f, 1.0f},
      {"NaN result gives the ceiling", 50.0f, NaN, 0.0f, 100.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UnitProperties unit = Unit(c.health);
    unit.healthRegen = c.healthRegen;
    unit.healthRegenCount = c.healthRegenCount;
    unit.HealthRenge(0.25f);
    EXPECT_FLOAT_EQ(unit.health, c.expectedHealth);
    EXPECT_FLOAT_EQ(unit.healthRegenCount, c.expectedCount);
  }
}

TEST(UnitPropertiesTest, RegenerationCountdownResumesWhereItStoodAfterFullHealth) {
  UnitProperties unit = Unit(99.0f);
  unit.healthRegen = 2.0f;
  unit.HealthRenge(STEP);  // tick to 100, next in 1 s
  // Half a second at full health leaves the countdown untouched at 1.
  for (int i = 0; i < 30; ++i) unit.HealthRenge(STEP);
  EXPECT_FLOAT_EQ(unit.healthRegenCount, 1.0f);

  unit.TakeDamage(10.0f);
  unit.HealthRenge(0.5f);
  EXPECT_FLOAT_EQ(unit.healthRegenCount, 0.5f);
  EXPECT_FLOAT_EQ(unit.health, 90.0f);
  unit.HealthRenge(0.5f);
  // After these three half-second calls exactly one tick has landed: 90 + 2 = 92.
  unit.HealthRenge(0.5f);
  EXPECT_FLOAT_EQ(unit.health, 92.0f);
}

TEST(UnitPropertiesTest, HealClampsToZeroAndTheCeiling) {
  struct Case {
    float health;
    float heal;
    float expected;
  };
  // The sum is clamped to the range from 0 to maxHealth, so -40 + 20 = -20 becomes 0.
  const std::vector<Case> cases = {
      {90.0f, 25.0f, 100.0f},
      {50.0f, 10.0f, 60.0f},
      {10.0f, -30.0f, 0.0f},
      {10.0f, -std::numeric_limits<float>::infinity(), 0.0f},
      {0.0f, 20.0f, 20.0f},    // healing raises the dead
      {-40.0f, 20.0f, 0.0f},
      {50.0f, NaN, 100.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.health << " + " << c.heal);
    UnitProperties unit = Unit(c.health);
    unit.Heal(c.heal);
    EXPECT_FLOAT_EQ(unit.health, c.expected);
  }
}

TEST(UnitPropertiesTest, KnockbackAndSpeedOperations) {
  UnitProperties unit = Unit(100.0f);
  unit.TakeKnockback(8.0f, 0.25f);
  EXPECT_TRUE(unit.isKnockback);
  EXPECT_FLOAT_EQ(unit.knockbackForce, 8.0f);
  EXPECT_FLOAT_EQ(unit.knockbackTime, 0.25f);

  unit.movementSpeed = 5.0f;
  unit.IncreaseMovementSpeed(10.0f);
  EXPECT_FLOAT_EQ(unit.movementSpeed, 5.5f);
  // Percentages refer to the starting speed of 5, not the current one: 5.5 - 1 = 4.5, where 20
  // percent of 5.5 would leave 4.4.
  unit.IncreaseMovementSpeed(-20.0f);
  EXPECT_FLOAT_EQ(unit.movementSpeed, 4.5f);
}
