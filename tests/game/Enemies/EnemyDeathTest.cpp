// Death: the "Dead" animation, the collider, the orb at once, the kill after a second, each
// counted once whatever the steps per frame or the threads; the orb cap; the boss arrival.
#include <gtest/gtest.h>

#include "Gameplay/Scripts/Tags/EXPCollectTag.h"
#include "Gameplay/Scripts/Tags/EXPTag.h"
#include "Gameplay/Scripts/Tags/UncountedExpTag.h"
#include "engine/ecs/JobThreads.h"
#include "engine/ecs/ParallelForEach.h"
#include "tests/game/Enemies/EnemyWorld.h"
#include "tests/game/Systems/Base/RunWorld.h"

namespace {

using ecs::Entity;

// An orb carries either EXPTag or EXPCollectTag, so the sum counts it once. The template on the
// game-control entity has neither tag and stays out of the count.
int CountOrbs(ecs::World& world) {
  return static_cast<int>(world.Query<EXPTag>().Count() + world.Query<EXPCollectTag>().Count());
}

// Follows one enemy from the killing blow to its removal, with one and with two fixed steps per
// frame, so that nothing in the death may depend on how steps are grouped into frames.
TEST(EnemyDeathTest, AKilledEnemyDropsItsOrbAtOnceAndIsRemovedAndCountedOnceAfterASecond) {
  for (const int stepsPerFrame : {1, 2}) {
    SCOPED_TRACE(stepsPerFrame);
    EnemyWorld w;
    const float3 at(4.0f, -3.0f, 0.0f);
    const Entity e = w.AddEnemy({.position = at, .expDrop = 2.5f, .collider = true});
    // The enemy needs one update while alive: one that is dead before its first update drops no
    // orb and plays no animation.
    w.Frame(stepsPerFrame);
    w.Velocity(e).linear = float3(3.0f, 0.0f, 0.0f);
    w.Unit(e).TakeDamage(100.0f);

    w.Frame(stepsPerFrame);
    EXPECT_EQ(std::string_view(w.Animation(e).animName), "Dead");
    EXPECT_EQ(w.Velocity(e).linear, float3(0.0f));
    EXPECT_FALSE(w.world.HasComponent<physics::PhysicsCollider>(e));
    // The counter already includes the orb although the orb entity is still waiting in the command
    // buffer; only the playback below makes it visible to queries.
    EXPECT_EQ(w.OrbCount(), 1);
    w.PlayBackOrbs();
    const std::vector<Entity> orbs = w.world.Query<EXPTag>().ToEntities();
    ASSERT_EQ(orbs.size(), 1u);
    EXPECT_FLOAT_EQ(w.world.GetComponent<EXPTag>(orbs[0]).exp, 2.5f);
    EXPECT_EQ(w.Transform(orbs[0]).position, w.Transform(e).position);

    // Integer division keeps the number of steps equal: 58 frames of one step or 29 of two. That
    // stays within the second of 60 steps, and the 4 further steps below go past it.
    const int framesBeforeGone = 58 / stepsPerFrame;
    w.Frames(framesBeforeGone, stepsPerFrame);
    EXPECT_TRUE(w.world.Exists(e));
    EXPECT_EQ(w.Kills(), 0);
    w.Frames(4 / stepsPerFrame, stepsPerFrame);
    EXPECT_FALSE(w.world.Exists(e));
    EXPECT_EQ(w.Kills(), 1);
    // Ten more frames show that neither the kill nor the orb is counted again once the enemy is
    // gone.
    w.Frames(10, stepsPerFrame);
    EXPECT_EQ(w.Kills(), 1);
    EXPECT_EQ(CountOrbs(w.world), 1);
    EXPECT_EQ(w.OrbCount(), 1);
  }
}

// The death that runs out on the first of two steps is played back only at the frame's end; the
// second step must neither count it nor record it again.
TEST(EnemyDeathTest, ADeathRecordedInTheFirstOfTwoStepsIsNotCountedAgainInTheSecond) {
  EnemyWorld w;
  // An enemy that dies before its first update waits as many seconds as its movementSpeed. With 0
  // the wait is over on the first step, which leaves the second step of the same frame to meet the
  // entity again.
  const Entity e = w.AddEnemy({.movementSpeed = 0.0f});
  w.Unit(e).health = 0.0f;
  // A second destroy command for the same entity would be ignored at playback and raise this
  // count, so an unchanged count shows that only one was recorded.
  const uint64_t ignoredBefore = w.world.IgnoredCommandCount();
  w.Frame(2);
  EXPECT_FALSE(w.world.Exists(e));
  EXPECT_EQ(w.Kills(), 1);
  EXPECT_EQ(w.world.IgnoredCommandCount(), ignoredBefore);
  w.PlayBackOrbs();
  EXPECT_EQ(CountOrbs(w.world), 0);
}

// The waiting time here is movementSpeed read as seconds: 0.5 s is 30 steps, so the enemy is still
// there after 28 and gone after 32. Until then it keeps its collider, stands still and stays
// uninitialised.
TEST(EnemyDeathTest, AnEnemyDeadBeforeItsFirstUpdateWaitsOutItsSpeedWithoutOrbOrAnimation) {
  EnemyWorld w;
  const Entity e = w.AddEnemy({.position = float3(3.0f, 0.0f, 0.0f), .movementSpeed = 0.5f, .collider = true});
  w.Unit(e).health = -1.0f;
  w.Frames(28);
  EXPECT_TRUE(w.world.Exists(e));
  EXPECT_TRUE(w.world.HasComponent<physics::PhysicsCollider>(e));
  EXPECT_TRUE(w.Animation(e).animName.IsEmpty());
  EXPECT_EQ(w.Velocity(e).linear, float3(0.0f));
  EXPECT_FALSE(w.Enemy(e).isInit);
  w.Frames(4);
  EXPECT_FALSE(w.world.Exists(e));
  EXPECT_EQ(w.Kills(), 1);
  w.PlayBackOrbs();
  EXPECT_EQ(CountOrbs(w.world), 0);
}

// orbsBefore is the counter before the deaths. plainOrbs are the drops that still fit under the
// cap, uncountedOrbs the rest, and together they equal enemies.
struct MassDeathCase {
  int enemies;
  int32_t orbsBefore;
  int plainOrbs;
  int uncountedOrbs;
};

// Many enemies dying in one update spread over the job's threads; the cap holds across them.
TEST(EnemyDeathTest, EnemiesDyingInOneUpdateAreEachCountedOnceAndFillTheOrbCapExactly) {
  // With 399 orbs on the map and two deaths, one orb brings the count to 400 and the other is
  // dropped uncounted. With 250 and 300 deaths the split is 150 and 150.
  const MassDeathCase cases[] = {{10, 0, 10, 0}, {2, 399, 1, 1}, {300, 250, 150, 150}, {3, 400, 0, 3}};
  for (const MassDeathCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.enemies << " enemies, " << c.orbsBefore << " orbs");
    EnemyWorld w;
    std::vector<Entity> enemies;
    for (int i = 0; i < c.enemies; ++i) {
      enemies.push_back(w.AddEnemy({.position = float3(static_cast<float>(i % 20), static_cast<float>(i / 20), 0.0f)}));
    }
    // This update initialises the enemies. Without it they would drop no orbs and wait 2 s, their
    // default speed, instead of one second.
    w.Frame();
    w.OrbCount() = c.orbsBefore;
    for (const Entity e : enemies) w.Unit(e).health = 0.0f;

    w.Frame();
    w.PlayBackOrbs();
    EXPECT_EQ(static_cast<int>(w.world.Query<EXPTag>().Count()), c.plainOrbs);
    // This count and the next must agree: together they show that every orb with EXPCollectTag is
    // also marked as uncounted.
    EXPECT_EQ(static_cast<int>(w.world.Query<EXPCollectTag>().With<UncountedExpTag>().Count()), c.uncountedOrbs);
    EXPECT_EQ(static_cast<int>(w.world.Query<EXPCollectTag>().Count()), c.uncountedOrbs);
    EXPECT_EQ(w.OrbCount(), c.orbsBefore + c.plainOrbs);

    // 65 steps outlast the one second between death and removal, so by now every kill must have
    // been counted.
    w.Frames(65);
    EXPECT_EQ(w.Kills(), c.enemies);
    EXPECT_EQ(w.world.Query<EnemyBasicProperties>().Count(), 0u);
  }
}

// Near the cap the counted orbs are those of the first enemies in the query's order, whichever
// threads ran the job and however it was cut up.
TEST(EnemyDeathTest, TheCountedOrbsAreTheSameAtAnyThreadCountAndGrain) {
  // A forced thread count and chunk size. The list goes from a job that is never split, through
  // single-entity chunks on 1 and 8 threads, to chunks of 7 and 64.
  struct Spread {
    int threads;
    ecs::JobGrain grain;
  };
  const Spread spreads[] = {{1, ecs::JobGrain::Never()}, {1, {0, 1}}, {8, {0, 1}}, {8, {0, 7}}, {3, {0, 64}}};
  std::vector<float3> firstCounted;
  for (const Spread& spread : spreads) {
    SCOPED_TRACE(testing::Message() << spread.threads << " threads, chunks of " << spread.grain.chunk);
    ecs::JobThreads::SetCount(spread.threads);
    ecs::JobGrain::Forced() = spread.grain;
    EnemyWorld w;
    std::vector<float3> order;
    for (int i = 0; i < 300; ++i) {
      w.AddEnemy({.position = float3(static_cast<float>(i % 20), static_cast<float>(i / 20), 0.0f)});
    }
    w.Frame();
    // Room is left for exactly 100 of the 300 orbs, so the cap is reached in the middle of the
    // job.
    w.OrbCount() = CountExpInMap::ORB_LIMIT - 100;
    // Kills every enemy and notes its position in query order. The position serves as its identity
    // later, which works because a dead enemy stops and its orb appears exactly where it stands.
    w.world.Query<ecs::LocalTransform, UnitProperties, EnemyBasicProperties>().ForEach(
        [&order](const ecs::LocalTransform& at, UnitProperties& unit, const EnemyBasicProperties&) {
          unit.health = 0.0f;
          order.push_back(at.position);
        });
    w.Frame();
    w.PlayBackOrbs();
    std::vector<float3> counted;
    w.world.Query<const EXPTag, const ecs::LocalTransform>().ForEach(
        [&counted](const EXPTag&, const ecs::LocalTransform& at) { counted.push_back(at.position); });
    // The thread count and the forced grain are reached through static calls, not through this
    // world, so they are reset here before they can affect later tests.
    ecs::JobGrain::Forced().reset();
    ecs::JobThreads::SetCount(0);
    EXPECT_EQ(counted, std::vector<float3>(order.begin(), order.begin() + 100));
    EXPECT_EQ(w.world.Query<UncountedExpTag>().Count(), 200u);
    EXPECT_EQ(w.OrbCount(), CountExpInMap::ORB_LIMIT);
  }
}

// The counters are added to, never overwritten: a collection made by another system in the
// same frame survives the enemies' additions.
TEST(EnemyDeathTest, CounterAdditionsKeepChangesOtherSystemsMadeMeanwhile) {
  // One enemy gives an orb but is not yet removed, the other is removed at once without an orb, so
  // each counter receives exactly one addition from the enemies in the same frame.
  EnemyWorld w;
  const Entity dropsAnOrb = w.AddEnemy({.position = float3(3.0f, 0.0f, 0.0f)});
  const Entity goesAtOnce = w.AddEnemy({.position = float3(-3.0f, 0.0f, 0.0f), .movementSpeed = 0.0f});
  w.Frame();
  w.OrbCount() = 5;
  w.world.GetComponent<CountEnemyDead>(w.gameControl).enemyDead = 7;
  w.Unit(dropsAnOrb).health = 0.0f;
  w.Unit(goesAtOnce).health = 0.0f;
  // Stands for another system that collects two orbs. The command is recorded before the frame and
  // applied at its end, along with what the enemies add.
  w.world.GetExistingSystem<ecs::EndSimulationCommandBufferSystem>()
      .CreateCommandBuffer()
      .AddToCounter(w.gameControl, &CountExpInMap::expCount, -2);
  w.Frame();
  // 7 + 1 kill gives 8, and 5 - 2 + 1 orb gives 4. Writing back a value read earlier would lose
  // one of the changes.
  EXPECT_EQ(w.Kills(), 8);
  EXPECT_EQ(w.OrbCount(), 4);
}

TEST(EnemyDeathTest, ABossArrivalStrikesDownTheBasicEnemiesButNotTheBoss) {
  RunWorld run;
  const Entity enemy = run.AddEnemy(10.0f);
  // The boss has EnemyTag and unit values but no EnemyBasicProperties, so a strike that went by
  // the tag alone would kill it as well.
  const Entity boss = run.world.CreateEntity();
  ASSERT_TRUE(run.world.AddComponent(boss, EnemyTag{}));
  ASSERT_TRUE(run.world.AddComponent(boss, Unit(500.0f, 500.0f)));
  run.control.isSpawnExp = true;
  run.control.isActiveBoss1 = true;
  // The clock is put straight on the arrival time, so a single step is enough to bring the boss.
  run.Properties().countGameTime = GameControlSystem::BOSS1_ARRIVAL_TIME;
  run.Step(1.0f / 60.0f);
  EXPECT_TRUE(run.control.isSpawnBoss1);
  EXPECT_EQ(run.world.GetComponent<UnitProperties>(enemy).health, 0.0f);
  EXPECT_EQ(run.world.GetComponent<UnitProperties>(boss).health, 500.0f);
}

}  // namespace
