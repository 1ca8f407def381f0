/*
 * Drives the run-control system one update at a time and checks the game clock, the two boss slots
 * and the callbacks that report progress, coins, win and loss. The fixture subscribes to the
 * callbacks before the first update and gathers what they say in a record that is emptied before
 * each step, so expectations speak of a single update. Tests jump into the middle of a run by
 * writing the clock, the burst timer and the system's progress flags directly. In a boss slot the
 * order is warning, countdown, arrival, fight and fight end, and the clock moves only in the
 * countdown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Scripts/Tags/BossBorderTag.h"
#include "Gameplay/Scripts/Tags/ItemTag.h"
#include "tests/game/Systems/Base/RunWorld.h"

namespace {

// Everything the callbacks said during one update.
struct Heard {
  // Kept as a list so that a second report in one update shows up, and an empty list means that no
  // report was made.
  std::vector<int> gameDataSeconds;
  std::vector<int> gameDataKills;
  int playerHealthCalls = 0;
  std::vector<std::string> endings;  // "coin 200", "win", "lose" in call order
};

class GameControlTest : public testing::Test {
 protected:
  GameControlTest() {
    run.control.gameData.Subscribe([this](int32_t seconds, int32_t kills) {
      heard.gameDataSeconds.push_back(seconds);
      heard.gameDataKills.push_back(kills);
    });
    run.control.playerHealth.Subscribe([this](float, float3) { ++heard.playerHealthCalls; });
    // The amount is cut to a whole number for the label, and coins share one list with win and
    // lose so that their relative order can be checked.
    run.control.getCoin.Subscribe(
        [this](float amount) { heard.endings.push_back("coin " + std::to_string(int(amount))); });
    run.control.winGame.Subscribe([this] { heard.endings.push_back("win"); });
    run.control.loseGame.Subscribe([this] { heard.endings.push_back("lose"); });
    run.control.isSpawnExp = true;  // the starting orbs are another test's concern
  }

  // Forgets the previous update first; without this, a silent update could not be told from one
  // that repeated the last report.
  void Step(float dt) {
    heard = {};
    run.Step(dt);
  }
  float Clock() { return run.Properties().countGameTime; }
  int Borders() { return static_cast<int>(run.world.Query<BossBorderTag>().Count()); }

  // A burst row per minute whose kind tells the minute (minute m spawns kind m % 10).
  static std::vector<WayData> MinuteRows() {
    std::vector<WayData> rows;
    for (int m = 0; m < 10; ++m) rows.push_back(WayData{{{BasicEnemyType(m), 1}}, 5.0f});
    return rows;
  }

  // Row 6 is therefore in force from 360 s to just under 420 s, which is where the burst after the
  // first boss is looked for.
  RunWorld run{MinuteRows()};
  Heard heard;
};

// One update of a boss slot's frame sequence and what it must leave behind.
struct FrameCase {
  const char* name;
  float dt;
  // When set, the boss entities are destroyed before the step, and the step itself must notice
  // that they are gone.
  bool killBossBefore;
  float clockAfter;
  std::optional<int> gameDataSeconds;  // nullopt: not called
  int borders;
  int bosses;
  int itemsAfter;
  std::vector<std::string> endings;
  int burstEnemiesAfter;  // enemies of the minute-6 row present
};

// Starts half a second before the warning is due at 356 s and follows the slot to the first burst
// after it. The clock holds at 356 for the warning, runs to 360 in the countdown, then holds again
// until the boss is gone.
TEST_F(GameControlTest, FirstBossSlotPlaysItsFramesInOrder) {
  run.Properties().countGameTime = 355.5f;
  // The first update leaves 0.25 s, and the boss slot does not use that up. At 360.5 the timer is
  // still above zero when the update begins, so the burst falls on the next one, at 361.
  run.Properties().timerSmall = 0.75f;
  run.control.itemSpawn = 5;  // drops up to 300 s already made
  // By the end of the slot the living enemy must have been set to exactly 0 health, while the one
  // already at -3 keeps its value.
  const ecs::Entity living = run.AddEnemy(10.0f);
  const ecs::Entity dying = run.AddEnemy(-3.0f);

  const FrameCase frames[] = {
      {"last normal update", 0.5f, false, 356.0f, 356, 0, 0, 0, {}, 0},
      {"warning", 0.5f, false, 356.0f, std::nullopt, 1, 0, 0, {}, 0},
      {"countdown", 2.0f, false, 358.0f, 358, 1, 0, 0, {}, 0},
      {"countdown to arrival", 2.0f, false, 360.0f, 360, 1, 0, 0, {}, 0},
      {"arrival with the minute's items", 0.5f, false, 360.0f, std::nullopt, 1, 1, 2, {}, 0},
      {"fight", 0.5f, false, 360.0f, std::nullopt, 1, 1, 2, {}, 0},
      {"fight end", 0.5f, true, 360.0f, std::nullopt, 0, 0, 2, {"coin 200"}, 0},
      {"clock resumes, timer left from before", 0.5f, false, 360.5f, 360, 0, 0, 2, {}, 0},
      {"burst from the minute-6 row", 0.5f, false, 361.0f, 361, 0, 0, 2, {}, 1},
  };
  for (const FrameCase& f : frames) {
    SCOPED_TRACE(f.name);
    if (f.killBossBefore) {
      for (const ecs::Entity boss : run.CopiesOf(BOSS1_KIND)) ASSERT_TRUE(run.world.DestroyEntity(boss));
    }
    Step(f.dt);
    EXPECT_FLOAT_EQ(Clock(), f.clockAfter);
    // No value demands silence, which is different from a report of 0 seconds. Reported seconds
    // are cut to whole numbers, so a clock of 360.5 gives 360.
    if (f.gameDataSeconds) {
      EXPECT_EQ(heard.gameDataSeconds, std::vector<int>{*f.gameDataSeconds});
    } else {
      EXPECT_TRUE(heard.gameDataSeconds.empty());
    }
    // Player health is reported once per update even in the phases where the clock stands still
    // and no game data is sent.
    EXPECT_EQ(heard.playerHealthCalls, 1);
    EXPECT_EQ(Borders(), f.borders);
    EXPECT_EQ(run.CountOf(BOSS1_KIND), f.bosses);
    EXPECT_EQ(static_cast<int>(run.world.Query<ItemTag>().Count()), f.itemsAfter);
    EXPECT_EQ(heard.endings, f.endings);
    EXPECT_EQ(run.CountOf(int(BasicEnemyType::Snail)), f.burstEnemiesAfter);
  }
  // Twelve units above the player: (3, -4, 0) gives (3, 8, 0).
  EXPECT_EQ(run.control.bossPos, RunWorld::PLAYER_START + float3(0, 12, 0));
  EXPECT_EQ(run.CountOf(BOSS2_KIND), 0);
  EXPECT_EQ(run.control.itemSpawn, 6);
  EXPECT_EQ(run.world.GetComponent<UnitProperties>(living).health, 0.0f);
  EXPECT_EQ(run.world.GetComponent<UnitProperties>(dying).health, -3.0f);
  EXPECT_TRUE(run.control.isBoss1Complete);
  EXPECT_FALSE(run.control.isEndGame);
}

// Enters at the arrival by setting the active flag and a clock of 360. The stored position and the
// player are made to disagree: a boss placed from the player's present position would stand at
// (-8, 20, 0) and not at (1, 2, 0).
TEST_F(GameControlTest, BossArrivesWhereTheWarningSawThePlayer) {
  run.control.isActiveBoss1 = true;
  run.control.bossPos = float3(1, 2, 0);
  run.Properties().countGameTime = 360.0f;
  run.MovePlayer(float3(-8, 8, 0));
  Step(0.1f);
  const std::vector<ecs::Entity> bosses = run.CopiesOf(BOSS1_KIND);
  ASSERT_EQ(bosses.size(), 1u);
  const auto& transform = run.world.GetComponent<ecs::LocalTransform>(bosses[0]);
  EXPECT_EQ(transform.position, float3(1, 2, 0));
  EXPECT_EQ(transform.scale, 1.0f);
  EXPECT_TRUE(run.world.HasComponent<Boss1Tag>(bosses[0]));
}

TEST_F(GameControlTest, SecondBossPaysThenWinsAndTheRunFallsSilent) {
  // All three flags together mean that the first slot is over, so the clock can run on to the
  // second warning at 596 s.
  run.control.isActiveBoss1 = run.control.isSpawnBoss1 = run.control.isBoss1Complete = true;
  // Nine drops cover the run up to 540 s, which leaves the one at 600 s to fall together with the
  // boss.
  run.control.itemSpawn = 9;
  run.Properties().countGameTime = 595.9f;
  // Long enough that no burst falls inside the test.
  run.Properties().timerSmall = 100.0f;

  Step(0.2f);  // normal: 596.1
  EXPECT_EQ(heard.gameDataSeconds, std::vector<int>{596});
  Step(0.2f);  // warning
  EXPECT_TRUE(heard.gameDataSeconds.empty());
  EXPECT_EQ(Borders(), 1);
  Step(4.0f);  // countdown past 600
  EXPECT_EQ(heard.gameDataSeconds, std::vector<int>{600});
  Step(0.2f);  // arrival, with the item drop due at 600
  EXPECT_EQ(run.CountOf(BOSS2_KIND), 1);
  EXPECT_EQ(run.CountOf(MAGNET_KIND), 1);
  EXPECT_EQ(run.control.itemSpawn, 10);
  for (const ecs::Entity boss : run.CopiesOf(BOSS2_KIND)) ASSERT_TRUE(run.world.DestroyEntity(boss));
  Step(0.2f);
  // Both endings come in the same update, the coins first.
  EXPECT_EQ(heard.endings, (std::vector<std::string>{"coin 200", "win"}));
  EXPECT_EQ(Borders(), 0);
  EXPECT_TRUE(run.control.isEndGame);

  // A player who dies after the win must not turn it into a loss: the ended run no longer looks at
  // health.
  run.PlayerUnit().health = 0.0f;
  Step(0.2f);
  EXPECT_EQ(heard.playerHealthCalls, 0);
  EXPECT_TRUE(heard.endings.empty());
}

// The first step takes the clock from 355 to 361, past both the warning at 356 and the arrival at
// 360. The phases must still come one per update, and the later steps of 6 s leave the clock at
// 361.
TEST_F(GameControlTest, OneLargeDeltaGivesWarningAndArrivalOnSuccessiveUpdates) {
  run.Properties().countGameTime = 355.0f;
  run.Properties().timerSmall = 100.0f;
  Step(6.0f);
  EXPECT_EQ(heard.gameDataSeconds, std::vector<int>{361});
  Step(6.0f);
  EXPECT_EQ(Borders(), 1);
  EXPECT_EQ(run.CountOf(BOSS1_KIND), 0);
  Step(6.0f);
  EXPECT_EQ(run.CountOf(BOSS1_KIND), 1);
  EXPECT_TRUE(heard.gameDataSeconds.empty());
  EXPECT_FLOAT_EQ(Clock(), 361.0f);
}

TEST_F(GameControlTest, KillsAtArrivalReachTheFirstReportAfterTheFight) {
  run.Properties().countGameTime = 360.0f;
  run.control.isActiveBoss1 = true;
  Step(0.1f);  // arrival
  // The dying enemies are counted by their own system during the fight.
  run.world.GetComponent<CountEnemyDead>(run.gameControl).enemyDead = 7;
  // A fight update sends no game data, so the 7 kills have to wait in the component. The fight-end
  // update is silent too, and the one after it carries them.
  Step(0.1f);
  EXPECT_TRUE(heard.gameDataKills.empty());
  for (const ecs::Entity boss : run.CopiesOf(BOSS1_KIND)) ASSERT_TRUE(run.world.DestroyEntity(boss));
  Step(0.1f);  // fight end
  Step(0.1f);
  EXPECT_EQ(heard.gameDataKills, std::vector<int>{7});
}

// NaN compares false with every number, so a test for health <= 0 would let such a player live on;
// the rule has to be that health is not above zero.
TEST_F(GameControlTest, AnyHealthThatIsNotAliveLosesTheRun) {
  struct Case {
    const char* name;
    float health;
    bool loses;
  };
  const Case cases[] = {
      {"zero", 0.0f, true},
      {"below zero", -4.0f, true},
      {"not a number", std::numeric_limits<float>::quiet_NaN(), true},
      {"a sliver left", 0.01f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world per case, because a lost run stays ended and would silence the cases after it.
    RunWorld fresh;
    int losses = 0;
    fresh.control.loseGame.Subscribe([&] { ++losses; });
    fresh.PlayerUnit().health = c.health;
    fresh.Step(0.1f);
    // The second update proves that a loss is announced once and not repeated.
    fresh.Step(0.1f);
    EXPECT_EQ(losses, c.loses ? 1 : 0);
    EXPECT_EQ(fresh.control.isEndGame, c.loses);
    // The loss is found before the clock moves, so a losing run stays at 0 while the other one
    // gets two steps of 0.1.
    EXPECT_FLOAT_EQ(fresh.Properties().countGameTime, c.loses ? 0.0f : 0.2f);
  }
}

// A loss freezes the run without clearing it: after the revive the same single boss is there and
// the clock still reads 360.
TEST_F(GameControlTest, ReviveDuringAFightCarriesOnWhereTheLossStopped) {
  run.Properties().countGameTime = 360.0f;
  run.control.isActiveBoss1 = true;
  Step(0.1f);  // arrival
  ASSERT_EQ(run.CountOf(BOSS1_KIND), 1);

  run.PlayerUnit().health = 0.0f;
  Step(0.1f);
  EXPECT_EQ(heard.endings, std::vector<std::string>{"lose"});
  Step(0.1f);
  EXPECT_EQ(heard.playerHealthCalls, 0);
  EXPECT_TRUE(heard.endings.empty());

  run.control.Revive();
  EXPECT_EQ(run.PlayerUnit().health, 100.0f);
  Step(0.1f);
  EXPECT_EQ(heard.playerHealthCalls, 1);
  EXPECT_TRUE(heard.endings.empty());
  EXPECT_EQ(run.CountOf(BOSS1_KIND), 1);
  EXPECT_FLOAT_EQ(Clock(), 360.0f);

  // The revive must also arm the loss again, or a second death would go unheard.
  run.PlayerUnit().health = -1.0f;
  Step(0.1f);
  EXPECT_EQ(heard.endings, std::vector<std::string>{"lose"});
}

// With a delta of zero the update still takes place: both reports go out, while the clock and the
// burst timer keep their exact values.
TEST_F(GameControlTest, TimeScaleZeroStillReportsButNothingRuns) {
  run.Properties().countGameTime = 30.0f;
  run.Properties().timerSmall = 1.0f;
  Step(0.0f);
  EXPECT_EQ(heard.gameDataSeconds, std::vector<int>{30});
  EXPECT_EQ(heard.playerHealthCalls, 1);
  EXPECT_EQ(Clock(), 30.0f);
  EXPECT_EQ(run.Properties().timerSmall, 1.0f);
}

}  // namespace
