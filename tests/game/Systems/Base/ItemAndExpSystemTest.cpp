/*
 * Checks how experience orbs and items are drawn to the player, paid out and counted. A free orb
 * has EXPTag; when the player comes near it changes to EXPCollectTag, flies in, reports its worth
 * through OnTakeExp and is destroyed. Items go from ItemTag to ItemCollectTag in the same manner,
 * but with a reach of their own. The orb counter lives on the game-control entity apart from the
 * orbs, so helpers that create orbs by hand must raise it themselves. Tag changes appear after the
 * command buffer is played back at the end of a step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Gameplay/Scripts/Tags/EXPCollectTag.h"
#include "Gameplay/Scripts/Tags/EXPTag.h"
#include "Gameplay/Scripts/Tags/HealTag.h"
#include "Gameplay/Scripts/Tags/ItemCollectTag.h"
#include "Gameplay/Scripts/Tags/ItemTag.h"
#include "Gameplay/Scripts/Tags/MagnetTag.h"
#include "Gameplay/Scripts/Tags/UncountedExpTag.h"
#include "tests/game/Systems/Base/RunWorld.h"

namespace {

constexpr float DT = 1.0f / 60.0f;

class ItemAndExpTest : public testing::Test {
 protected:
  ItemAndExpTest() {
    run.control.isSpawnExp = true;  // only the orbs a test lays
    // Each landing adds one entry, so the list gives both the number of orbs paid and their
    // amounts.
    run.pickups.OnTakeExp.Subscribe([this](float amount) { taken.push_back(amount); });
  }

  // Returns a copy, so tests can add offsets to it without moving the player.
  float3 PlayerPos() { return run.PlayerTransform().position; }

  // A free orb counted on the field, as the starting orbs and drops below the limit are.
  ecs::Entity AddFreeOrb(float3 at, float exp = 1.0f) {
    const ecs::Entity e = run.world.CreateEntity();
    EXPECT_TRUE(run.world.AddComponent(e, ecs::LocalTransform::FromPosition(at)));
    EXPECT_TRUE(run.world.AddComponent(e, EXPTag{exp}));
    // Raised by hand because the orb does not come from the spawning code; without this its
    // landing would take the count below the truth.
    ++run.OrbCount().expCount;
    return e;
  }

  // What an enemy dying at `at` leaves, by the orb limit: a counted free orb below it, an
  // uncounted orb already on its way above it.
  ecs::Entity DropOrb(float3 at) {
    // At 399 orbs the next one is free and makes the count 400; at 400 the next one is uncounted
    // and the count stays.
    if (run.OrbCount().expCount < CountExpInMap::ORB_LIMIT) return AddFreeOrb(at);
    const ecs::Entity e = run.world.CreateEntity();
    EXPECT_TRUE(run.world.AddComponent(e, ecs::LocalTransform::FromPosition(at)));
    EXPECT_TRUE(run.world.AddComponent(e, EXPCollectTag{1.0f, false, float3(0.0f)}));
    // Tells the landing code to leave the counter alone, since this orb never raised it.
    EXPECT_TRUE(run.world.AddComponent(e, UncountedExpTag{}));
    return e;
  }

  ecs::Entity AddItem(float3 at, bool magnet) {
    const ecs::Entity e = run.world.CreateEntity();
    EXPECT_TRUE(run.world.AddComponent(e, ecs::LocalTransform::FromPosition(at)));
    EXPECT_TRUE(run.world.AddComponent(e, ItemTag{}));
    if (magnet) {
      EXPECT_TRUE(run.world.AddComponent(e, MagnetTag{}));
    } else {
      EXPECT_TRUE(run.world.AddComponent(e, HealTag{}));
    }
    return e;
  }

  // An orb has one of the two tags at a time, so the sum counts free and flying orbs without
  // counting one twice.
  size_t Orbs() { return run.world.Query<EXPTag>().Count() + run.world.Query<EXPCollectTag>().Count(); }

  RunWorld run;
  std::vector<float> taken;
};

// Laid 1.5 units away, inside the magnet radius of 2. It first moves 2 units outwards to 3.5, then
// returns, and pays 1.0 times the gain of 1.08.
TEST_F(ItemAndExpTest, OrbInReachSpringsAwayThenFliesInAndPaysWithTheGain) {
  run.world.GetComponent<PlayerProperties>(run.player).xpGain = 1.08f;
  const ecs::Entity orb = AddFreeOrb(PlayerPos() + float3(1.5f, 0, 0));
  run.Step(DT);  // pulled: the tag swap lands with the playback
  ASSERT_TRUE(run.world.HasComponent<EXPCollectTag>(orb));
  EXPECT_FALSE(run.world.HasComponent<EXPTag>(orb));

  float farthest = 0.0f;
  int steps = 0;
  // The distance is read before each step because the step may destroy the orb. The cap of 300
  // steps, 5 seconds, ends the loop if the orb never lands.
  while (run.world.Exists(orb) && steps < 300) {
    farthest =
        std::max(farthest, glm::distance(run.world.GetComponent<ecs::LocalTransform>(orb).position, PlayerPos()));
    run.Step(DT);
    ++steps;
  }
  EXPECT_FALSE(run.world.Exists(orb));
  EXPECT_NEAR(farthest, 3.5f, 0.01f);             // 2 units beyond where it lay
  EXPECT_NEAR(steps * DT, 0.2f + 0.175f, 0.05f);  // out at 10 units/s, 3.5 units back at 20
  EXPECT_EQ(taken, std::vector<float>{1.08f});
  EXPECT_EQ(run.OrbCount().expCount, 0);
}

TEST_F(ItemAndExpTest, OrbFollowsAMovingPlayerAndTwoLandingTogetherPayTwice) {
  // Two orbs on the same spot fly alike and land in the same update; neither payment may swallow
  // the other.
  AddFreeOrb(PlayerPos() + float3(0, 1, 0));
  AddFreeOrb(PlayerPos() + float3(0, 1, 0));
  AddFreeOrb(PlayerPos() + float3(0, 2.5f, 0), 5.0f);  // outside the magnet radius of 2
  std::vector<size_t> landings;
  for (int i = 0; i < 120; ++i) {
    // At 0.05 units per step the player covers 6 units in the loop. The third orb starts 2.5 away,
    // and this sideways walk only widens the gap, so it stays free.
    run.MovePlayer(PlayerPos() + float3(0.05f, 0, 0));
    const size_t before = taken.size();
    run.Step(DT);
    if (taken.size() != before) landings.push_back(taken.size() - before);
  }
  // A single entry of 2 means that one update brought both payments and no other update brought
  // any.
  EXPECT_EQ(landings, std::vector<size_t>{2});
  EXPECT_EQ(run.OrbCount().expCount, 1);
  EXPECT_EQ(Orbs(), 1u);
}

TEST_F(ItemAndExpTest, AtTimeScaleZeroNothingMovesButWhatArrivedIsCollected) {
  const ecs::Entity far = run.world.CreateEntity();
  ASSERT_TRUE(run.world.AddComponent(far, ecs::LocalTransform::FromPosition(PlayerPos() + float3(1, 0, 0))));
  // Both orbs are created already in flight, and their different worths, 1 and 2, tell which of
  // them was paid.
  ASSERT_TRUE(run.world.AddComponent(far, EXPCollectTag{1.0f, true, float3(0.0f)}));
  ++run.OrbCount().expCount;
  const ecs::Entity near = run.world.CreateEntity();
  ASSERT_TRUE(run.world.AddComponent(near, ecs::LocalTransform::FromPosition(PlayerPos() + float3(0.05f, 0, 0))));
  ASSERT_TRUE(run.world.AddComponent(near, EXPCollectTag{2.0f, true, float3(0.0f)}));
  ++run.OrbCount().expCount;

  // With no time passing, the orb 1 unit away cannot move, but the one at 0.05 already counts as
  // arrived and is taken.
  run.Step(0.0f);
  EXPECT_EQ(taken, std::vector<float>{2.0f});
  EXPECT_FALSE(run.world.Exists(near));
  EXPECT_EQ(run.world.GetComponent<ecs::LocalTransform>(far).position, PlayerPos() + float3(1, 0, 0));
  EXPECT_EQ(run.OrbCount().expCount, 1);
}

// Uncounted orbs must not lower the count when they land. If they did, the first five landings
// would leave 395, and the 400 counted ones after them would end at -5.
TEST_F(ItemAndExpTest, OrbCountStaysTrueAcrossTheLimit) {
  // Called directly because the fixture has switched off the automatic start; the step of zero
  // then plays back the creations without moving time.
  run.control.SpawnExp();
  run.Step(0.0f);
  ASSERT_EQ(run.OrbCount().expCount, 10);
  // Far outside the magnet radius: 390 counted drops fill the count to the limit, 5 more are
  // uncounted and fly in at once.
  for (int i = 0; i < 395; ++i) DropOrb(PlayerPos() + float3(30.0f + 0.01f * float(i), 0, 0));
  EXPECT_EQ(run.OrbCount().expCount, 400);

  // The lowest value is followed through every step, so a dip below zero that later recovers would
  // still be caught.
  int lowest = run.OrbCount().expCount;
  const auto stepFor = [&](float seconds) {
    for (float t = 0.0f; t < seconds; t += DT) {
      run.Step(DT);
      lowest = std::min(lowest, run.OrbCount().expCount);
    }
  };
  // The five uncounted orbs start about 34 units away; 2 units out at 10 per second and some 36
  // back at 20 take about 2 seconds.
  stepFor(3.0f);
  EXPECT_EQ(taken.size(), 5u);
  EXPECT_EQ(run.OrbCount().expCount, 400);

  // Inside the 2-unit item reach, so it is picked up without moving the player and pulls in the
  // remaining 400 orbs.
  AddItem(PlayerPos() + float3(1, 0, 0), true);
  stepFor(4.0f);
  EXPECT_EQ(taken.size(), 405u);
  EXPECT_EQ(Orbs(), 0u);
  EXPECT_EQ(run.OrbCount().expCount, 0);
  EXPECT_GE(lowest, 0);
}

TEST_F(ItemAndExpTest, ItemsWaitForThePlayerWithinTwoUnits) {
  const ecs::Entity magnet = AddItem(PlayerPos() + float3(2.5f, 0, 0), true);
  const ecs::Entity farOrb = AddFreeOrb(PlayerPos() + float3(-40, 0, 0));
  run.world.GetComponent<PlayerProperties>(run.player).magnet = 10.0f;  // the magnet radius is for orbs only
  run.Step(DT);
  // A second update gives a wrong pull time to show, since a tag change appears only after
  // playback.
  run.Step(DT);
  EXPECT_TRUE(run.world.HasComponent<ItemTag>(magnet));

  // Brings the distance from 2.5 down to 1.9, just inside the item reach.
  run.MovePlayer(PlayerPos() + float3(0.6f, 0, 0));
  run.Step(DT);
  EXPECT_TRUE(run.world.HasComponent<ItemCollectTag>(magnet));
  for (int i = 0; i < 10 && run.world.Exists(magnet); ++i) run.Step(DT);
  EXPECT_FALSE(run.world.Exists(magnet));
  // At 40 units the orb is beyond even the raised radius of 10, so only the magnet item can have
  // set it off. It needs about 2 seconds to arrive and is still in flight here.
  EXPECT_TRUE(run.world.HasComponent<EXPCollectTag>(farOrb));  // pulled from 40 units away
  EXPECT_EQ(run.world.GetComponent<EXPCollectTag>(farOrb).exp, 1.0f);
}

// A quarter of the maximum of 100 is 25: 50 becomes 75 and 0.5 becomes 25.5, while 90 would reach
// 115 and stops at 100.
TEST_F(ItemAndExpTest, HealItemRestoresAQuarterUpToTheMaximum) {
  struct Case {
    float health;
    float healed;
  };
  for (const Case c : {Case{90.0f, 100.0f}, Case{50.0f, 75.0f}, Case{0.5f, 25.5f}}) {
    SCOPED_TRACE(c.health);
    run.PlayerUnit().health = c.health;
    const ecs::Entity heal = AddItem(PlayerPos() + float3(0, 1.5f, 0), false);
    for (int i = 0; i < 10 && run.world.Exists(heal); ++i) run.Step(DT);
    EXPECT_FALSE(run.world.Exists(heal));
    EXPECT_EQ(run.PlayerUnit().health, c.healed);
  }
}

}  // namespace
