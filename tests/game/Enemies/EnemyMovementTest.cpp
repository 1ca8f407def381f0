// Chapter scaling, chasing and facing, knock-back and the return of far enemies.
#include <gtest/gtest.h>

#include "tests/game/Enemies/EnemyWorld.h"

namespace {

using ecs::Entity;

// Expected values after scaling, for an enemy that starts with damage 5 and maximum health 10.
struct ChapterCase {
  int32_t chapter;
  float damage;
  float health;
};

// Damage grows by a tenth per chapter and health by its full base value: chapter 2 gives 5 x 1.2 =
// 6 and 10 x 3 = 30, chapter 0 changes nothing.
TEST(EnemyMovementTest, TheChapterScalesDamageAndHealthOnceAtTheFirstUpdate) {
  const ChapterCase cases[] = {{0, 5.0f, 10.0f}, {2, 5.0f * 1.2f, 30.0f}, {3, 5.0f * 1.3f, 40.0f}};
  for (const ChapterCase& c : cases) {
    SCOPED_TRACE(c.chapter);
    EnemyWorld w;
    const Entity e = w.AddEnemy({.position = float3(5.0f, 0.0f, 0.0f), .chapter = c.chapter});
    // Three updates reveal scaling that is repeated: in chapter 2 health would reach 270 instead
    // of 30.
    w.Frames(3);
    EXPECT_FLOAT_EQ(w.Enemy(e).damage, c.damage);
    EXPECT_FLOAT_EQ(w.Unit(e).maxHealth, c.health);
    EXPECT_FLOAT_EQ(w.Unit(e).health, c.health);
    EXPECT_TRUE(w.world.GetComponent<physics::PhysicsMass>(e).IsRotationLocked());
  }
}

// From (3, 4) the player is 5 away in direction (-0.6, -0.8); times the speed 2.5 that is (-1.5,
// -2). The player is on the left, so the enemy faces left.
TEST(EnemyMovementTest, AnEnemyChasesThePlayerAtItsSpeedAndFacesItsWay) {
  EnemyWorld w;
  const Entity e = w.AddEnemy({.position = float3(3.0f, 4.0f, 0.0f), .movementSpeed = 2.5f});
  w.Frame();
  EXPECT_NEAR(w.Velocity(e).linear.x, -1.5f, 1e-5f);
  EXPECT_NEAR(w.Velocity(e).linear.y, -2.0f, 1e-5f);
  EXPECT_EQ(w.Transform(e).rotation, math::FacingLeft());
}

// At distance zero there is no direction to steer or face. The velocity set beforehand must be
// cleared, and the rotation must survive 20 updates.
TEST(EnemyMovementTest, AnEnemyOnThePlayerStandsAndKeepsItsFacing) {
  EnemyWorld w;
  const Entity e = w.AddEnemy({});
  w.Transform(e).rotation = math::FacingLeft();
  w.Velocity(e).linear = float3(1.0f, 1.0f, 0.0f);
  w.Frames(20);
  EXPECT_EQ(w.Velocity(e).linear, float3(0.0f));
  EXPECT_EQ(w.Transform(e).rotation, math::FacingLeft());
}

TEST(EnemyMovementTest, TheFacingChangesAtMostOnceEveryFifthOfASecond) {
  EnemyWorld w;
  // Speed 0 keeps the enemy in place, so only the player's jump can change the side it should
  // face.
  const Entity e = w.AddEnemy({.position = float3(5.0f, 0.0f, 0.0f), .movementSpeed = 0.0f});
  w.Frame();
  ASSERT_EQ(w.Transform(e).rotation, math::FacingLeft());

  // The player jumps to the enemy's right: the enemy follows at once but turns only later.
  w.Transform(w.player).position = float3(10.0f, 0.0f, 0.0f);
  // 0 means not turned yet, and it ends the loop at the first turn. An enemy that never turns
  // leaves 0 and fails the lower bound of 13; a fifth of a second is 12 steps.
  int turnedAfter = 0;
  for (int step = 1; step <= 20 && turnedAfter == 0; ++step) {
    w.Frame();
    if (w.Transform(e).rotation == math::IdentityRotation()) turnedAfter = step;
  }
  EXPECT_GE(turnedAfter, 13);
  EXPECT_LE(turnedAfter, 14);
}

TEST(EnemyMovementTest, AKnockbackPushesOnceAwayFromThePlayerThenStopsSteering) {
  EnemyWorld w;
  const Entity e = w.AddEnemy({.position = float3(5.0f, 0.0f, 0.0f), .movementSpeed = 2.0f});
  w.Frame();
  ASSERT_FLOAT_EQ(w.Velocity(e).linear.x, -2.0f);

  // Set after the first update so that the push is halved: 8 x 0.5 = 4.
  w.world.GetComponent<physics::PhysicsMass>(e).inverseMass = 0.5f;
  w.Unit(e).TakeKnockback(8.0f, 0.1f);
  w.Frame();
  // -2 steering plus +8 x 0.5 from the push away from the player.
  EXPECT_FLOAT_EQ(w.Velocity(e).linear.x, 2.0f);
  // The flag is cleared by the update that applies the push, which is why the push comes only
  // once.
  EXPECT_FALSE(w.Unit(e).isKnockback);

  // 0.1 s is 6 steps: the one with the push and these five, in which the velocity is left alone.
  // Steering is back within the next three.
  for (int step = 1; step <= 5; ++step) {
    w.Frame();
    EXPECT_FLOAT_EQ(w.Velocity(e).linear.x, 2.0f) << "step " << step << " after the push";
  }
  w.Frames(3);
  EXPECT_FLOAT_EQ(w.Velocity(e).linear.x, -2.0f);
}

// distance is how far to the player's right the enemy starts, xAfter where it must be after one
// update.
struct RelocationCase {
  float crowdSpread;
  float distance;
  float xAfter;
};

TEST(EnemyMovementTest, AnEnemyFarBehindIsBroughtToTheFarSideOfThePlayer) {
  const float3 playerAt(2.0f, 1.0f, 0.0f);
  // The limit is 35 times crowdSpread, with the limit itself included. A far enemy lands on the
  // opposite side at its distance divided by 1.4: 35 becomes 25, so x = 2 - 25 = -23, while 34.9
  // stays at 36.9.
  const RelocationCase cases[] = {{1.0f, 40.0f, 2.0f - 40.0f / 1.4f},
                                  {1.0f, 35.0f, 2.0f - 25.0f},
                                  {1.0f, 34.9f, 2.0f + 34.9f},
                                  {2.0f, 70.0f, 2.0f - 50.0f},
                                  {2.0f, 69.9f, 2.0f + 69.9f}};
  for (const RelocationCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.crowdSpread << " " << c.distance);
    EnemyWorld w;
    w.world.GetComponent<GameControlProperties>(w.gameControl).crowdSpread = c.crowdSpread;
    w.Transform(w.player).position = playerAt;
    // With speed 0 the enemy does not chase, so any change of position comes from the relocation.
    const Entity e = w.AddEnemy({.position = playerAt + float3(c.distance, 0.0f, 0.0f), .movementSpeed = 0.0f});
    w.Frame();
    EXPECT_NEAR(w.Transform(e).position.x, c.xAfter, 1e-4f);
    EXPECT_FLOAT_EQ(w.Transform(e).position.y, playerAt.y);
  }
}

}  // namespace
