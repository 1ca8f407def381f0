// A scripted run: the starting knife ring, following the player, cuts down a basic enemy and
// then the last boss, and run control pays for the boss and ends the run in a win.
#include <gtest/gtest.h>

#include <vector>

#include "Gameplay/Scripts/Systems/Base/EnemyBasicControlSystem.h"
#include "Gameplay/Scripts/Systems/Base/FollowPlayerSystem.h"
#include "Gameplay/Scripts/Systems/Boss/Boss2System.h"
#include "Gameplay/Scripts/Tags/Boss2Tag.h"
#include "tests/game/Bosses/BossWorld.h"
#include "tests/game/Systems/Base/RunWorld.h"
#include "tests/game/Weapons/KniveWorld.h"

namespace {

constexpr float CREEP = 0.01f;  // barely moving, and still a death timer above 0
// Bounds both fight loops, so a target that survives ends in a failed assertion and not in an
// endless test.
constexpr int MAX_FRAMES = 1200;

// Gives the enemy a dynamic body with a colliding circle for the blades' triggers to meet, and the
// tags and properties that the enemy and run systems work on.
ecs::Entity AddWalkingEnemy(ecs::World& world, float3 position) {
  const ecs::Entity e = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent(e, ecs::LocalTransform::FromPosition(position)));
  EXPECT_TRUE(world.AddComponent(e, ecs::LocalToWorld{}));
  EXPECT_TRUE(world.AddComponent(e, EnemyTag{}));
  EXPECT_TRUE(world.AddComponent(e, EnemyBuffTag{}));
  EnemyBasicProperties enemy;
  enemy.expDrop = 1.0f;
  EXPECT_TRUE(world.AddComponent(e, enemy));
  UnitProperties unit = Unit(10.0f, 10.0f);
  unit.movementSpeed = CREEP;
  EXPECT_TRUE(world.AddComponent(e, unit));
  EXPECT_TRUE(world.AddComponent(e, AnimationFBFProperties{}));
  EXPECT_TRUE(world.AddComponent(e, physics::PhysicsBodyKind::Dynamic));
  EXPECT_TRUE(world.AddComponent(e, physics::PhysicsVelocity{}));
  EXPECT_TRUE(world.AddComponent(e, physics::PhysicsMass{}));
  EXPECT_TRUE(world.AddComponent(e, physics::PhysicsDamping{}));
  EXPECT_TRUE(world.AddComponent(e, physics::PhysicsCollider::Circle(0.4f, physics::ColliderResponse::CollideRaiseCollisionEvents)));
  return e;
}

// AddBossBody has to come before the speed is lowered, since it supplies the UnitProperties looked
// up on the next line. The bullet is a bare prefab entity, enough for the boss to hold a real
// reference.
ecs::Entity BossTemplate(ecs::World& world) {
  const ecs::Entity boss = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent(boss, ecs::Prefab{}));
  AddBossBody(world, boss);
  world.GetComponent<UnitProperties>(boss).movementSpeed = CREEP;
  Boss2Properties properties;
  properties.damage = BOSS_DAMAGE;
  properties.bullet = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent(properties.bullet, ecs::Prefab{}));
  EXPECT_TRUE(world.AddComponent(boss, properties));
  return boss;
}

TEST(KniveRunTest, TheRingKillsAnEnemyAndTheLastBossAndTheRunIsWon) {
  RunWorld run;
  run.world.AddSystem<physics::PhysicsStepSystem>();
  run.world.AddSystem<EnemyBasicControlSystem>();
  run.world.AddSystem<Boss2System>();
  run.world.AddSystem<FollowPlayerSystem>();
  run.world.AddSystem<KniveHolderSystem>();
  run.world.AddSystem<KniveSystem>();
  // Six equal rows of 50 damage and 4 blades, so the level makes no difference. The out phase
  // lasts 100 seconds, and the holder's timer starts from that figure.
  AddHolder(run.world, std::vector<KniveWeaponData>(6, KniveWeaponData{50.0f, 4, 1.0f, 100.0f, 1.0f}));
  run.control.isSpawnExp = true;
  std::vector<float> coins;
  int wins = 0;
  // Both handlers write to locals of this test by reference, so they must be in place before the
  // first step and the run must not outlive those locals.
  run.control.getCoin.Subscribe([&](float amount) { coins.push_back(amount); });
  run.control.winGame.Subscribe([&] { ++wins; });

  // One unit from the player is also the distance of the blade slots from the ring's centre, so
  // the target stands where blades pass.
  const float3 beside = RunWorld::PLAYER_START + float3(1.0f, 0.0f, 0.0f);
  const ecs::Entity enemy = AddWalkingEnemy(run.world, beside);
  int frames = 0;
  while (run.world.Exists(enemy) && ++frames < MAX_FRAMES) run.Step(ecs::World::FIXED_DELTA);
  ASSERT_FALSE(run.world.Exists(enemy));
  // The kill is counted by run control, so one more step is run after the enemy has gone before
  // the count is read.
  run.Step(ecs::World::FIXED_DELTA);
  EXPECT_EQ(run.world.GetComponent<CountEnemyDead>(run.gameControl).enemyDead, 1);

  // The last boss comes in beside the player.
  run.Properties().boss2 = BossTemplate(run.world);
  // Puts the run just at the last boss's entrance: first boss done, second one allowed, a place to
  // appear, and the clock at the arrival time. The single step below must then create it, or the
  // singleton lookup has nothing to find.
  run.control.isBoss1Complete = true;
  run.control.isActiveBoss2 = true;
  run.control.bossPos = beside;
  run.Properties().countGameTime = GameControlSystem::BOSS2_ARRIVAL_TIME;
  run.Step(ecs::World::FIXED_DELTA);
  const ecs::Entity boss = run.world.Query<Boss2Tag>().SingletonEntity();
  frames = 0;
  while (run.world.Exists(boss) && ++frames < MAX_FRAMES) run.Step(ecs::World::FIXED_DELTA);
  ASSERT_FALSE(run.world.Exists(boss));
  // In the step that removes the boss nothing has been paid yet; the reward and the win come with
  // the following step.
  EXPECT_TRUE(coins.empty());
  run.Step(ecs::World::FIXED_DELTA);

  // Comparing the whole list also proves that the reward was paid once and that the basic enemy's
  // death paid no coins.
  EXPECT_EQ(coins, std::vector<float>{GameControlSystem::BOSS_REWARD});
  EXPECT_EQ(coins.front(), 200.0f);
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(run.control.isEndGame);
}

}  // namespace
