// The leaf kunai: the fan around the holder's heading, the holder's bounded turn along the short
// arc, and kunai piercing up to their hit count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Gameplay/Scripts/Components/Aspects/LeafKunaiHolderAspect.h"
#include "Gameplay/Scripts/Components/InputValue.h"
#include "Gameplay/Scripts/Components/LeafKunaiHolderProperties.h"
#include "Gameplay/Scripts/Components/LeafKunaiProperties.h"
#include "Gameplay/Scripts/Others/QLMCaculate.h"
#include "Gameplay/Scripts/Systems/Skill/LeafKunaiHolderSystem.h"
#include "Gameplay/Scripts/Systems/Skill/LeafKunaiSystem.h"
#include "tests/game/Weapons/ArsenalWorld.h"

namespace {

// Radians in one degree: multiply by it to get radians, divide by it to get degrees.
constexpr float DEG = 3.14159265f / 180.0f;

// Degrees from +Y toward -X (the holder's heading angle) of a direction.
float HeadingOf(float3 direction) { return std::atan2(-direction.x, direction.y) / DEG; }

// A fresh holder heading up (+Y).
ecs::Entity AddHolder(ecs::World& world, int32_t projectile) {
  // The row sets damage 4, the given number of kunai and 2 hits each. The default transform is
  // unturned, so the heading is 0 in HeadingOf's terms.
  const ecs::Entity e = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent(e, ecs::LocalTransform{}));
  LeafKunaiHolderProperties holder;
  holder.leafPrefab = AddTemplate<LeafKunaiProperties>(world);
  holder.CopyRow(LeafSkillData{4.0f, projectile, 2});
  EXPECT_TRUE(world.AddComponent(e, holder));
  return e;
}

class LeafKunaiTest : public testing::Test {
 protected:
  // Makes a kunai flying along +X without a holder, so hit count and speed can be set apart from
  // any skill row.
  ecs::Entity AddKunai(float3 position, float addHit, float speed = 15.0f) {
    LeafKunaiProperties kunai;
    kunai.damage = 4.0f;
    kunai.lifeTime = 1.0f;
    kunai.speed = speed;
    kunai.addHit = addHit;
    kunai.direction = float3(1.0f, 0.0f, 0.0f);
    return AddTrigger(enemies.world, position, kunai, 0.1f);
  }

  EnemyWorld enemies;
};

// Each kunai gets an equal share of the 90 degrees and flies along the middle of it. Three have
// shares of 30, the first from -45 to -15, so it heads for -30; five have shares of 18 and reach
// only 36 to each side.
TEST_F(LeafKunaiTest, AFanSpreadsItsKunaiOverNinetyDegreesAroundTheHeading) {
  const struct {
    int32_t projectile;
    std::vector<float> headings;
  } cases[] = {{1, {0.0f}}, {3, {-30.0f, 0.0f, 30.0f}}, {5, {-36.0f, -18.0f, 0.0f, 18.0f, 36.0f}}, {0, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.projectile);
    // A new world for each case, so the query below finds this fan's kunai and none from an
    // earlier case.
    EnemyWorld world;
    ecs::World& w = world.world;
    AddSwitchedOn<LeafKunaiHolderSystem>(w);
    const ecs::Entity holder = AddHolder(w, c.projectile);
    world.Frame();
    PlayBackBeginSimulation(w);
    std::vector<float> headings;
    for (const ecs::Entity kunai : All<LeafKunaiProperties>(w)) {
      const LeafKunaiProperties& flight = w.GetComponent<LeafKunaiProperties>(kunai);
      EXPECT_NEAR(glm::length(flight.direction), 1.0f, 1e-5f);
      EXPECT_EQ(flight.lifeTime, 1.0f);
      EXPECT_EQ(flight.speed, 15.0f);
      EXPECT_EQ(flight.addHit, 2.0f);
      headings.push_back(HeadingOf(flight.direction));
    }
    // Sorting takes the query's order out of the comparison.
    std::sort(headings.begin(), headings.end());
    ASSERT_EQ(headings.size(), c.headings.size());
    for (size_t i = 0; i < headings.size(); ++i) EXPECT_NEAR(headings[i], c.headings[i], 1e-3f);
    // The timer restarts at one second even when the row throws no kunai.
    EXPECT_EQ(w.GetComponent<LeafKunaiHolderProperties>(holder).countTime, 1.0f);
  }
}

// At 500 degrees a second, 0.1 s allows 50 degrees, so 0 toward -90 stops at -50; 0.5 s would
// allow 250, but the turn ends at its target. From 170 to -170 the short way is 20 degrees across
// 180, so 0.01 s gives 175 and not 165.
TEST_F(LeafKunaiTest, TheHolderTurnsAtMostFiveHundredDegreesASecondAlongTheShortArc) {
  const struct {
    float from;
    float to;
    float seconds;
    float expected;
  } cases[] = {
      {0.0f, -90.0f, 0.1f, -50.0f},  {0.0f, -90.0f, 0.5f, -90.0f}, {170.0f, -170.0f, 0.01f, 175.0f},
      {-170.0f, 170.0f, 0.01f, -175.0f}, {30.0f, 30.0f, 0.1f, 30.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    ecs::LocalTransform transform;
    transform.rotation = math::RotateZ(c.from * DEG);
    LeafKunaiHolderProperties properties;
    // The aspect works through pointers to these locals, so Rotate can be called without a world
    // or an entity.
    LeafKunaiHolderAspect holder{ecs::Entity{}, &transform, &properties};
    holder.Rotate(c.seconds, math::RotateZ(c.to * DEG));
    float turned = QLMCaculate::ZAngle(transform.rotation);
    // ZAngle is compared on a scale from 0 to 360, so an expected -50 becomes 310.
    float expected = c.expected < 0.0f ? c.expected + 360.0f : c.expected;
    EXPECT_NEAR(turned, expected, 0.05f);
  }
}

TEST_F(LeafKunaiTest, TheHolderFollowsTheMovementInputAndKeepsItsHeadingWithout) {
  AddSwitchedOn<LeafKunaiHolderSystem>(enemies.world);
  AddSwitchedOn<LeafKunaiSystem>(enemies.world);
  const ecs::Entity holder = AddHolder(enemies.world, 1);
  // Input to the right is a heading of -90 degrees, which ZAngle reports as 270.
  enemies.world.GetComponent<InputValue>(enemies.player).Value = float2(1.0f, 0.0f);
  enemies.Frames(12);  // 0.2 s: more than the 90 degrees to the right
  EXPECT_NEAR(QLMCaculate::ZAngle(enemies.Transform(holder).rotation), 270.0f, 0.05f);
  enemies.world.GetComponent<InputValue>(enemies.player).Value = float2(0.0f);
  // With no input the heading must hold. The wait is also longer than a kunai's one-second life,
  // so the first one, thrown before the turn was finished, is gone and those left were thrown to
  // the right.
  enemies.Frames(70);
  EXPECT_NEAR(QLMCaculate::ZAngle(enemies.Transform(holder).rotation), 270.0f, 0.05f);
  for (const ecs::Entity kunai : All<LeafKunaiProperties>(enemies.world)) {
    EXPECT_NEAR(enemies.world.GetComponent<LeafKunaiProperties>(kunai).direction.x, 1.0f, 1e-4f);
  }
}

TEST_F(LeafKunaiTest, AKunaiPiercesAsManyEnemiesAsItsHitCountOnceEachAndIsGone) {
  AddSwitchedOn<LeafKunaiSystem>(enemies.world);
  std::vector<ecs::Entity> row;
  // The enemies stand at x = 2, 3.3 and 4.6 in the kunai's path. From 0.5 at speed 6 it could pass
  // all three within its one second of life, so the third stays unhurt only because the two hits
  // are used up.
  for (int i = 0; i < 3; ++i) row.push_back(AddStillEnemy(enemies, float3(2.0f + 1.3f * static_cast<float>(i), 4.0f, 0.0f)));
  const ecs::Entity kunai = AddKunai(float3(0.5f, 4.0f, 0.0f), 2.0f, 6.0f);
  int frames = 0;
  while (enemies.world.Exists(kunai) && frames < 60) {
    enemies.Frame();
    ++frames;
  }
  EXPECT_FALSE(enemies.world.Exists(kunai));
  EXPECT_EQ(enemies.Unit(row[0]).health, 1000.0f - 4.0f) << "once, however many steps it touches";
  EXPECT_EQ(enemies.Unit(row[1]).health, 1000.0f - 4.0f);
  EXPECT_EQ(enemies.Unit(row[2]).health, 1000.0f);
  // A kunai's hit takes health without setting the knockback flag.
  EXPECT_FALSE(enemies.Unit(row[0]).isKnockback);
}

TEST_F(LeafKunaiTest, AKunaiWhoseListIsFullIsSpent) {
  AddSwitchedOn<LeafKunaiSystem>(enemies.world);
  // More enemies than the list holds, all touching the kunai in the same step.
  std::vector<ecs::Entity> ring;
  for (int i = 0; i < 18; ++i) {
    const float angle = static_cast<float>(i) * 20.0f * DEG;
    const ecs::Entity e = AddStillEnemy(enemies, float3(6.0f + 0.9f * std::cos(angle), 0.9f * std::sin(angle), 0.0f));
    // Small circles keep neighbours apart: at radius 0.9 and 20 degrees they are about 0.31
    // between centres, more than the 0.2 at which two would touch.
    enemies.world.GetComponent<physics::PhysicsCollider>(e) = physics::PhysicsCollider::Circle(
        0.1f, physics::ColliderResponse::CollideRaiseCollisionEvents);
    ring.push_back(e);
  }
  // Forty allowed hits exceed the 18 enemies and speed 0 keeps the kunai in place, so neither the
  // hit count nor its flight can end it within this frame.
  const ecs::Entity kunai = AddKunai(float3(6.0f, 0.0f, 0.0f), 40.0f, 0.0f);
  enemies.world.GetComponent<physics::PhysicsCollider>(kunai) = WeaponTrigger(1.0f);
  enemies.Frame();
  int hurt = 0;
  for (const ecs::Entity e : ring) hurt += enemies.Unit(e).health < 1000.0f;
  // The list takes 15 enemies; the other three touched in that step are not hurt, and the kunai is
  // removed although 25 hits are left.
  EXPECT_EQ(hurt, 15);
  EXPECT_FALSE(enemies.world.Exists(kunai));
}

}  // namespace
