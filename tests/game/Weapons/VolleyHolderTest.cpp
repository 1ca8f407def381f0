// The volley holder through the tomato holder: the shot timeline, the strict target box, the
// targets of one volley, and the spawned tomato.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Gameplay/Scripts/Components/TomatoBombHolderProperties.h"
#include "Gameplay/Scripts/Components/TomatoBombProperties.h"
#include "Gameplay/Scripts/Systems/Skill/TomatoBombHolderSystem.h"
#include "Gameplay/Scripts/Tags/EnemyTag.h"
#include "engine/core/Random.h"
#include "support/PlayerBuilder.h"
#include "tests/game/Weapons/ArsenalWorld.h"

namespace {

constexpr float DT = 0.125f;  // exact in binary, so the timers land on whole updates
constexpr float PLAYER_DAMAGE = 1.5f;

// Bakes a player and one tomato holder into a world with the holder system. The holder stands away
// from the origin, so aiming from the world's centre would give wrong directions in the tests.
class VolleyHolderTest : public testing::Test {
 protected:
  VolleyHolderTest() {
    // The random source is shared, so it is seeded for each test to make the random aim points
    // repeatable whatever ran before.
    core::Random::Shared().Seed(3);
    PlayerAuthoring player = support::PlainPlayer();
    player.damage = PLAYER_DAMAGE;
    support::BakePlayer(world, player);
    holder = world.CreateEntity();
    EXPECT_TRUE(world.AddComponent(holder, ecs::LocalTransform::FromPosition(HOLDER_AT)));
    TomatoBombHolderProperties tomato;
    tomato.tomatoPrefab = AddTemplate<TomatoBombProperties>(world);
    tomato.explosionEffect = AddTemplate<EffectMark>(world);
    // Damage 10, one tomato a volley and an explosion range of 1.5; tests that need longer volleys
    // change `projectile` on the holder.
    tomato.CopyRow(TomatoSkillData{10.0f, 1, 1.5f});
    EXPECT_TRUE(world.AddComponent(holder, tomato));
  }

  TomatoBombHolderProperties& Holder() { return world.GetComponent<TomatoBombHolderProperties>(holder); }
  ecs::Entity AddEnemy(float3 position) {
    const ecs::Entity e = world.CreateEntity();
    EXPECT_TRUE(world.AddComponent(e, ecs::LocalTransform::FromPosition(position)));
    EXPECT_TRUE(world.AddComponent(e, EnemyTag{}));
    return e;
  }
  // One update; the tomatoes it threw, there at once.
  std::vector<TomatoBombProperties> Update() {
    // New tomatoes are taken as those listed after the old count, so this relies on earlier ones
    // staying in the world and on new ones being listed behind them.
    const size_t before = All<TomatoBombProperties>(world).size();
    world.Update(DT);
    PlayBackBeginSimulation(world);
    std::vector<TomatoBombProperties> thrown;
    const std::vector<ecs::Entity> tomatoes = All<TomatoBombProperties>(world);
    for (size_t i = before; i < tomatoes.size(); ++i) thrown.push_back(world.GetComponent<TomatoBombProperties>(tomatoes[i]));
    return thrown;
  }

  static constexpr float3 HOLDER_AT{2.0f, 1.0f, 0.0f};
  ecs::World world{"volley test"};
  TomatoBombHolderSystem& system = AddSwitchedOn<TomatoBombHolderSystem>(world);
  ecs::Entity holder;
};

// With 3 tomatoes the shots fall on updates 0, 3 and 6, and the next volley starts at 6 + 37 = 43.
// A projectile count of zero or below behaves like 1: one shot, then the pause.
TEST_F(VolleyHolderTest, ShotsComeAFifthOfASecondApartAndEachVolleyIsFollowedByFourAndAHalfSeconds) {
  // A gap of 0.2 s is two updates of 0.125 s lowering it, so shots come every third update; the
  // pause is 36 updates lowering it, so the next volley comes on the 37th after its last shot.
  const struct {
    int projectile;
    std::vector<int> shotUpdates;
  } cases[] = {
      {3, {0, 3, 6, 43, 46, 49}},
      {1, {0, 37, 74}},
      {0, {0, 37, 74}},
      {-2, {0, 37, 74}},
      {2, {0, 3, 40, 43}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.projectile);
    Holder().projectile = c.projectile;
    // The holder is carried over from the case before, which ends in the middle of a pause, so the
    // timers and the shot counter are cleared to make update 0 a first shot.
    Holder().countTime = 0.0f;
    Holder().count2ProjTime = 0.0f;
    Holder().countProjectile = 0;
    std::vector<int> shots;
    for (int update = 0; update < 80; ++update) {
      if (!Update().empty()) shots.push_back(update);
      if (update == c.shotUpdates.back()) {
        EXPECT_EQ(Holder().countProjectile, 0) << "the last shot ends the volley";
        EXPECT_TRUE(Holder().targetSource.IsEmpty());
        EXPECT_EQ(Holder().countTime, TomatoBombHolderSystem::VOLLEY_PAUSE);
      }
    }
    // Shrinks the list to the expected length at most and never pads it, so a missing shot still
    // fails the comparison below.
    shots.resize(std::min(shots.size(), c.shotUpdates.size()));
    EXPECT_EQ(shots, c.shotUpdates);
  }
}

// The box reaches 9 to each side and 16 up and down from the holder, edges excluded. The enemy at
// (-9, 3) shows that touching the edge on one axis is enough to be left out.
TEST_F(VolleyHolderTest, OnlyEnemiesStrictlyInsideTheBoxAreAimedAt) {
  const struct {
    float3 offset;
    bool aimed;
  } cases[] = {
      {{8.99f, 0.0f, 0.0f}, true},  {{9.0f, 0.0f, 0.0f}, false},    {{-9.0f, 3.0f, 0.0f}, false},
      {{0.0f, 15.99f, 0.0f}, true}, {{0.0f, -16.0f, 0.0f}, false},  {{-8.9f, -15.9f, 0.0f}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y);
    const ecs::Entity enemy = AddEnemy(HOLDER_AT + c.offset);
    // Ends the pause left by the previous case, so this update throws.
    Holder().countTime = 0.0f;
    const std::vector<TomatoBombProperties> thrown = Update();
    ASSERT_EQ(thrown.size(), 1u);
    const float3 towardEnemy = glm::normalize(c.offset);
    // A tomato is thrown even with no enemy in the box, but toward a random point, so what tells
    // the cases apart is whether its direction matches the enemy's.
    EXPECT_EQ(glm::length(thrown[0].direction - towardEnemy) < 1e-5f, c.aimed);
    // The enemy has to go before the next case, or that volley could aim at it instead.
    ASSERT_TRUE(world.DestroyEntity(enemy));
  }
}

TEST_F(VolleyHolderTest, AVolleyAimsAtEachEnemyInTheBoxOnceThenAtRandomPointsNearTheHolder) {
  Holder().projectile = 3;
  AddEnemy(HOLDER_AT + float3(3.0f, 0.0f, 0.0f));
  AddEnemy(HOLDER_AT + float3(0.0f, -4.0f, 0.0f));
  std::vector<TomatoBombProperties> thrown;
  // Seven updates, 0 to 6, cover the three shots at 0, 3 and 6.
  for (int update = 0; update < 7; ++update) {
    for (const TomatoBombProperties& tomato : Update()) thrown.push_back(tomato);
    if (update == 3) {
      // After the second shot both enemies are still held as targets; the list is emptied when the
      // volley ends, so neither can be picked twice within it.
      EXPECT_EQ(Holder().targetSource.Size(), 2);
    }
  }
  ASSERT_EQ(thrown.size(), 3u);
  EXPECT_EQ(thrown[0].direction, float3(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(thrown[1].direction, float3(0.0f, -1.0f, 0.0f));
  // The third shot has no enemy left to aim at, so its direction must differ from both earlier
  // ones.
  EXPECT_NE(thrown[2].direction, thrown[0].direction);
  EXPECT_NE(thrown[2].direction, thrown[1].direction);
  EXPECT_TRUE(Holder().targetSource.IsEmpty());
}

TEST_F(VolleyHolderTest, ATomatoLeavesTheHolderWithItsDamageFixedAtTheThrow) {
  AddEnemy(HOLDER_AT + float3(0.0f, 2.0f, 0.0f));
  // Calls the world directly because the fixture's Update would play the buffer back at once and
  // hide the delay checked here.
  world.Update(DT);
  EXPECT_TRUE(All<TomatoBombProperties>(world).empty()) << "it appears at the next frame's start";
  PlayBackBeginSimulation(world);
  const std::vector<ecs::Entity> tomatoes = All<TomatoBombProperties>(world);
  ASSERT_EQ(tomatoes.size(), 1u);
  const auto& at = world.GetComponent<ecs::LocalTransform>(tomatoes[0]);
  EXPECT_EQ(at.position, HOLDER_AT);
  EXPECT_EQ(at.rotation, math::IdentityRotation());
  EXPECT_EQ(at.scale, 1.0f);
  const TomatoBombProperties& tomato = world.GetComponent<TomatoBombProperties>(tomatoes[0]);
  // The row's 10 times the player's 1.5 gives 15, stored in the tomato itself when it is thrown.
  EXPECT_EQ(tomato.damage, 10.0f * PLAYER_DAMAGE);
  EXPECT_EQ(tomato.lifeTime, 3.0f);
  EXPECT_EQ(tomato.speed, 5.0f);
  EXPECT_EQ(tomato.explosionRange, 1.5f);
  EXPECT_EQ(tomato.explosionEffect, Holder().explosionEffect);
  EXPECT_EQ(tomato.direction, float3(0.0f, 1.0f, 0.0f));
}

TEST_F(VolleyHolderTest, PausedTheTimersStandAndNothingIsThrown) {
  // The first update throws one tomato and starts the pause, so a running timer is there to be
  // held.
  Update();
  const float pause = Holder().countTime;
  for (int i = 0; i < 20; ++i) {
    // A zero time step is how the pause reaches the system: the timer loses nothing, and the count
    // stays at the one tomato already thrown.
    world.Update(0.0f);
    PlayBackBeginSimulation(world);
  }
  EXPECT_EQ(Holder().countTime, pause);
  EXPECT_EQ(All<TomatoBombProperties>(world).size(), 1u);
}

}  // namespace
