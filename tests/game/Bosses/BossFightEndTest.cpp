/*
 * Plays the end of a boss fight with run control, physics and a boss system working in one world.
 * The clock is set to the arrival time, so the next step spawns the boss; one more step
 * initialises it, and then its health is set to zero. After that the test counts frames to its
 * removal and checks that the reward arrives once, with no kill or orb added.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Gameplay/Scripts/Systems/Boss/Boss2System.h"
#include "Gameplay/Scripts/Tags/Boss1Tag.h"
#include "tests/game/Bosses/BossWorld.h"
#include "tests/game/Systems/Base/RunWorld.h"

namespace {

// Run control places a real boss in the first slot; its death empties the slot and pays once.
TEST(BossFightEnd, DeadBossIsGoneAboutASecondLaterAndRunControlPaysOnce) {
  RunWorld run;
  run.world.AddSystem<physics::PhysicsStepSystem>();
  run.world.AddSystem<Boss2System>();
  const ecs::Entity bossTemplate = run.world.CreateEntity();
  ASSERT_TRUE(run.world.AddComponent(bossTemplate, ecs::Prefab{}));
  AddBossBody(run.world, bossTemplate);
  Boss2Properties properties;
  properties.damage = BOSS_DAMAGE;
  properties.bullet = run.world.CreateEntity();
  ASSERT_TRUE(run.world.AddComponent(properties.bullet, ecs::Prefab{}));
  ASSERT_TRUE(run.world.AddComponent(bossTemplate, properties));
  // The boss1 slot takes whichever template it is given; here that is one with Boss2Properties.
  // Boss1Tag is not on the template, yet the spawned boss is found by it below.
  run.Properties().boss1 = bossTemplate;

  std::vector<float> coins;
  run.control.getCoin.Subscribe([&](float amount) { coins.push_back(amount); });
  run.control.isSpawnExp = true;
  run.control.isActiveBoss1 = true;
  run.Properties().countGameTime = GameControlSystem::BOSS1_ARRIVAL_TIME;

  run.Step(ecs::World::FIXED_DELTA);  // arrival
  const ecs::Entity boss = run.world.Query<Boss1Tag>().SingletonEntity();
  run.Step(ecs::World::FIXED_DELTA);
  // Stops here if the boss system has not set the boss up, since the frame count below assumes an
  // initialised boss.
  ASSERT_TRUE(run.world.GetComponent<Boss2Properties>(boss).isInit);
  run.world.GetComponent<UnitProperties>(boss).health = 0.0f;

  int frames = 0;
  // The cap ends the loop if the boss never goes; frames would then be 120 and fail the check for
  // 62.
  while (run.world.Exists(boss) && frames < 120) {
    run.Step(ecs::World::FIXED_DELTA);
    ++frames;
  }
  EXPECT_EQ(frames, 62);
  EXPECT_TRUE(coins.empty());  // the frame that destroys the boss ends after run control ran
  run.Step(ecs::World::FIXED_DELTA);
  run.Step(ecs::World::FIXED_DELTA);
  // Comparing the whole list catches a missing payment, a wrong amount and a second payment alike.
  EXPECT_EQ(coins, std::vector<float>{GameControlSystem::BOSS_REWARD});
  EXPECT_TRUE(run.control.isBoss1Complete);
  EXPECT_EQ(run.world.GetComponent<CountEnemyDead>(run.gameControl).enemyDead, 0);  // no kill counted
  EXPECT_EQ(run.CountOf(ORB_KIND), 0);                                              // and no orb dropped
}

}  // namespace
