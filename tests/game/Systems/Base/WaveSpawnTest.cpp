/*
 * Checks what a run puts into the world: enemy bursts from the wave table, the starting orbs, and
 * the items of each minute. Most tests build a world with a table of their own, set the clock or a
 * flag, step once and count the copies by kind. The burst timer starts out expired, so the first
 * step already brings a burst and then takes its new interval from the row used. Places are
 * random, so they are checked as distances from the player's start and not as exact points.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

#include "Gameplay/Scripts/Tags/EXPTag.h"
#include "Gameplay/Scripts/Tags/HealTag.h"
#include "Gameplay/Scripts/Tags/ItemTag.h"
#include "Gameplay/Scripts/Tags/MagnetTag.h"
#include "Gameplay/Scripts/Tags/ScaleTag.h"
#include "engine/settings/SharedSettings.h"
#include "tests/game/Systems/Base/RunWorld.h"

namespace {

using Kind = BasicEnemyType;

// The enemy tag alone is enough to take up room under the limit, and without a kind these fillers
// stay out of the counts.
void AddLiveEnemies(RunWorld& run, int count) {
  for (int i = 0; i < count; ++i) {
    const ecs::Entity e = run.world.CreateEntity();
    ASSERT_TRUE(run.world.AddComponent(e, EnemyTag{}));
  }
}

// Measured from the starting place, which holds because no test here moves the player.
float DistanceFromCentre(RunWorld& run, ecs::Entity e) {
  return glm::distance(run.world.GetComponent<ecs::LocalTransform>(e).position, RunWorld::PLAYER_START);
}

TEST(WaveSpawnTest, BurstStopsAtTheEnemyLimit) {
  struct Case {
    const char* name;
    int alive;
    std::vector<EnemyInWayData> row;
    // Kinds that are not listed must have no copies at all.
    std::map<Kind, int> created;
  };
  // The limit is 1000 living enemies, filled in the order of the row. With 990 alive there are 10
  // places: an entry of 20 takes them all and the next gets none, while an unknown kind with
  // quantity 5 uses up 5 and leaves 5 for the Bat.
  const Case cases[] = {
      {"one place left", 999, {{Kind::Potato, 20}, {Kind::Bee, 20}}, {{Kind::Potato, 1}}},
      {"limit inside the first entry", 990, {{Kind::Potato, 20}, {Kind::Bee, 20}}, {{Kind::Potato, 10}}},
      {"full", 1000, {{Kind::Potato, 20}}, {}},
      {"over full", 1200, {{Kind::Potato, 20}}, {}},
      {"empty entry first", 0, {{Kind::Slime, 0}, {Kind::Wolf, 5}}, {{Kind::Wolf, 5}}},
      {"an unknown kind still takes room", 990, {{Kind(42), 5}, {Kind::Bat, 10}}, {{Kind::Bat, 5}}},
      {"both entries fit", 960, {{Kind::Potato, 20}, {Kind::Bee, 20}}, {{Kind::Potato, 20}, {Kind::Bee, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunWorld run({WayData{c.row, 3.5f}});
    AddLiveEnemies(run, c.alive);
    run.Step(0.1f);
    // Goes through every kind, so enemies of an unexpected kind are noticed too.
    for (int k = 0; k < BASIC_ENEMY_TYPE_COUNT; ++k) {
      const auto it = c.created.find(Kind(k));
      EXPECT_EQ(run.CountOf(k), it == c.created.end() ? 0 : it->second) << "kind " << k;
    }
    // The timer takes the row's full interval even when there was no room, so a full field skips
    // the burst and does not retry on each update.
    EXPECT_EQ(run.Properties().timerSmall, 3.5f);
  }
}

// The row is chosen after the step is added to the clock: 119.98 + 0.01 is still in minute 1, but
// 119.995 + 0.01 gives 120.005 and minute 2. Past the end of the table the last row stays in use.
TEST(WaveSpawnTest, BurstUsesTheRowOfTheAdvancedClockAndTheLastRowPastTheTable) {
  struct Case {
    float clockBefore;
    float dt;
    Kind kind;
    float timer;
  };
  const Case cases[] = {
      {0.0f, 0.1f, Kind::Potato, 1.0f},
      {119.98f, 0.01f, Kind::Chit, 2.0f},
      {119.995f, 0.01f, Kind::Slime, 3.0f},
      {300.0f, 0.1f, Kind::Slime, 3.0f},  // minute 5 of a three-row table
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clockBefore);
    RunWorld run(
        {WayData{{{Kind::Potato, 1}}, 1.0f}, WayData{{{Kind::Chit, 1}}, 2.0f}, WayData{{{Kind::Slime, 1}}, 3.0f}});
    run.control.isSpawnExp = true;
    // Marks the drops up to 600 s as made; otherwise the late clocks would bring items as well.
    run.control.itemSpawn = 10;
    run.Properties().countGameTime = c.clockBefore;
    run.Step(c.dt);
    EXPECT_EQ(run.CountOf(int(c.kind)), 1);
    EXPECT_EQ(run.Properties().timerSmall, c.timer);
  }
}

TEST(WaveSpawnTest, FirstUpdateLaysTheStartingOrbsAndABurstOnTheirRings) {
  RunWorld run({WayData{{{Kind::Potato, 200}}, 2.0f}});
  // The orb flag is left untouched here, so this one update lays the orbs and the burst together.
  run.Step(0.1f);

  const std::vector<ecs::Entity> orbs = run.CopiesOf(ORB_KIND);
  ASSERT_EQ(orbs.size(), 10u);
  EXPECT_EQ(run.OrbCount().expCount, 10);
  for (const ecs::Entity orb : orbs) {
    // Orbs lie on a circle of radius 3, outside the default magnet radius of 2, so they wait for
    // the player to move.
    EXPECT_NEAR(DistanceFromCentre(run, orb), 3.0f, 1e-5f);
    EXPECT_EQ(run.world.GetComponent<EXPTag>(orb).exp, 1.0f);
    EXPECT_EQ(run.world.GetComponent<ecs::LocalTransform>(orb).scale, 1.0f);
  }

  const std::vector<ecs::Entity> enemies = run.CopiesOf(int(Kind::Potato));
  ASSERT_EQ(enemies.size(), 200u);
  float nearest = 100.0f;
  float farthest = 0.0f;
  for (const ecs::Entity e : enemies) {
    const float d = DistanceFromCentre(run, e);
    nearest = std::min(nearest, d);
    farthest = std::max(farthest, d);
    // The templates stand at a height of 50, so zero shows that the copies were placed in the
    // plane of play.
    EXPECT_EQ(run.world.GetComponent<ecs::LocalTransform>(e).position.z, 0.0f);
  }
  EXPECT_GE(nearest, 20.0f - 1e-4f);
  EXPECT_LE(farthest, 25.0f + 1e-4f);
  // The ring is 5 units wide, from 20 to 25; with 200 enemies a spread of more than 3 is expected
  // from the fixed seed.
  EXPECT_GT(farthest - nearest, 3.0f);  // spread over the ring, not one circle
}

TEST(WaveSpawnTest, TheCrowdSpreadWidensTheSpawnRing) {
  RunWorld run({WayData{{{Kind::Potato, 200}}, 2.0f}});
  // Must be set before the first step, which already holds the burst. A spread of 2 scales both
  // edges of the ring, from 20 and 25 to 40 and 50.
  run.Properties().crowdSpread = 2.0f;
  run.Step(0.1f);
  const std::vector<ecs::Entity> enemies = run.CopiesOf(int(Kind::Potato));
  ASSERT_EQ(enemies.size(), 200u);
  for (const ecs::Entity e : enemies) {
    const float d = DistanceFromCentre(run, e);
    EXPECT_GE(d, 40.0f - 1e-4f);
    EXPECT_LE(d, 50.0f + 1e-4f);
  }
}

TEST(WaveSpawnTest, ItemsDropEachMinuteAndGrowToFullSizeInASecond) {
  RunWorld run;
  run.control.isSpawnExp = true;
  run.Properties().countGameTime = 59.95f;
  run.Step(0.1f);  // the clock passes 60 now; the drop comes on the next update
  EXPECT_EQ(run.world.Query<ItemTag>().Count(), 0u);
  // A step of zero is enough: the drop looks at the clock as the update finds it, now 60.05.
  run.Step(0.0f);
  const std::vector<ecs::Entity> magnets = run.CopiesOf(MAGNET_KIND);
  const std::vector<ecs::Entity> heals = run.CopiesOf(HEAL_KIND);
  ASSERT_EQ(magnets.size(), 1u);
  ASSERT_EQ(heals.size(), 1u);
  EXPECT_TRUE(run.world.HasComponent<MagnetTag>(magnets[0]));
  EXPECT_TRUE(run.world.HasComponent<HealTag>(heals[0]));
  for (const ecs::Entity item : {magnets[0], heals[0]}) {
    const float d = DistanceFromCentre(run, item);
    EXPECT_GE(d, 5.0f - 1e-4f);
    EXPECT_LE(d, 10.0f + 1e-4f);
    // Items appear at size 0 and are visible only as they grow; ScaleTag marks those still
    // growing.
    EXPECT_EQ(run.world.GetComponent<ecs::LocalTransform>(item).scale, 0.0f);
    EXPECT_TRUE(run.world.HasComponent<ScaleTag>(item));
  }

  const ecs::Entity item = magnets[0];
  int steps = 0;
  // Growth ends when the tag is removed; the cap of 100 steps ends the loop if that never happens.
  while (run.world.HasComponent<ScaleTag>(item) && steps < 100) {
    run.Step(1.0f / 60.0f);
    ++steps;
    if (steps == 30) {
      EXPECT_NEAR(run.world.GetComponent<ecs::LocalTransform>(item).scale, 0.5f, 1e-5f);
    }
  }
  // Sixty steps of 1/60 add up to 1 only roughly in floating point, so one more may be needed.
  EXPECT_GE(steps, 60);
  EXPECT_LE(steps, 61);
  const float grown = run.world.GetComponent<ecs::LocalTransform>(item).scale;
  EXPECT_GE(grown, 1.0f);
  // The size is not cut back to exactly 1, but it can go over by less than one step's growth.
  EXPECT_LT(grown, 1.0f + 1.0f / 60.0f);
  run.Step(1.0f / 60.0f);
  // With the tag gone, a further step must leave the size exactly as it was.
  EXPECT_EQ(run.world.GetComponent<ecs::LocalTransform>(item).scale, grown);
  EXPECT_EQ(run.control.itemSpawn, 1);
}

TEST(WaveSpawnTest, EnemiesCarryTheStoredChapterWithinItsBounds) {
  struct Case {
    int stored;
    int stamped;
  };
  // Values are held between 0 and 1000: 5000 is stamped as 1000, and negative ones down to the
  // smallest int become 0.
  const Case cases[] = {{0, 0}, {3, 3}, {1000, 1000}, {5000, 1000}, {-2, 0}, {INT_MIN, 0}};
  settings::Settings& store = settings::Shared();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Stored before the world is made and stepped, so the burst finds this case's value.
    store.SetInt("Chapter", c.stored);
    RunWorld run({WayData{{{Kind::Ghost, 2}}, 2.0f}});
    run.Step(0.1f);
    const std::vector<ecs::Entity> ghosts = run.CopiesOf(int(Kind::Ghost));
    ASSERT_EQ(ghosts.size(), 2u);
    for (const ecs::Entity e : ghosts) EXPECT_EQ(run.world.GetComponent<EnemyBuffTag>(e).chapter, c.stamped);
  }
  // The settings are shared by the whole process, so the key is removed to keep the last case from
  // reaching other tests.
  store.DeleteKey("Chapter");
}

}  // namespace
