/*
 * Tests boss contact damage at two levels. The fixture feeds hand-made collision events straight
 * into BossHit, with physics held, to check pair order, armour, the damage window and dead
 * players. The last test lets the physics step produce real contacts, while a small system reopens
 * the player's window as time passes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Gameplay/Scripts/Systems/Boss/BossHit.h"
#include "tests/game/Bosses/BossWorld.h"

namespace {

class BossHitTest : public testing::Test {
 protected:
  // Builds the lookups anew for each batch, so they cover entities and components a test has added
  // since the last one.
  void Hit(const std::vector<physics::PhysicsEvent>& events) {
    const ecs::ComponentLookup<Boss2Properties> enemys(world.world);
    const ecs::ComponentLookup<PlayerProperties> players(world.world);
    const ecs::ComponentLookup<UnitProperties> units(world.world);
    BossHit<Boss2Properties>{enemys, players, units}.Execute(events);
  }

  BossWorld world;
  // Must stay below world, because members are initialised in declaration order and this one
  // spawns into it.
  ecs::Entity boss = world.Spawn(world.Boss2Template());
};

TEST_F(BossHitTest, HurtsThePlayerOncePerDamageWindow) {
  world.PlayerUnit().armor = 5.0f;  // 15 against armour 5: a third is stopped
  // The same pair is reported in both orders. Only one hit may count, so health goes from 100 to
  // 90 and not to 80, while damageTake holds the 15 before armour.
  Hit({{boss, world.player}});
  Hit({{world.player, boss}});
  EXPECT_FLOAT_EQ(world.PlayerUnit().health, 90.0f);
  EXPECT_EQ(world.PlayerUnit().damageTake, 15);
  EXPECT_EQ(world.PlayerUnit().damageSource.Size(), 1);
  EXPECT_EQ(world.PlayerUnit().damageSource[0], static_cast<int32_t>(boss.index));

  // Clearing the window forgets the boss as a source, so the same boss can hurt the player again.
  world.PlayerUnit().ResetContinuousDamage(ecs::World::FIXED_DELTA);  // the player's window ends
  Hit({{boss, world.player}});
  EXPECT_FLOAT_EQ(world.PlayerUnit().health, 80.0f);
}

TEST_F(BossHitTest, PairsWithoutTheBossAndThePlayerOrWithADeadPlayerDoNothing) {
  const ecs::Entity other = world.world.CreateEntity();
  ASSERT_TRUE(world.world.AddComponent(other, UnitProperties{}));
  // Covers a boss touching a unit that is not the player, a unit without boss properties touching
  // the player, and the player paired with itself.
  Hit({{boss, other}, {other, world.player}, {world.player, world.player}});
  EXPECT_EQ(world.PlayerUnit().health, 100.0f);

  world.PlayerUnit().health = 0.0f;
  Hit({{boss, world.player}});
  EXPECT_EQ(world.PlayerUnit().health, 0.0f);
  EXPECT_EQ(world.PlayerUnit().damageSource.Size(), 0);
}

// The player's own system opens a new window every half second.
class PlayerWindowSystem final : public ecs::System {
 public:
  // Runs ahead of physics in the fixed step, so a window that opens in a step is already open when
  // that step's contacts are handled.
  void OnCreate() override { UpdateInGroup<ecs::FixedStepGroup>(ecs::Order::BeforePhysics); }
  void OnUpdate() override {
    World().Query<UnitProperties, PlayerProperties>().ForEach(
        [&](UnitProperties& unit, PlayerProperties&) { unit.ResetContinuousDamage(DeltaTime()); });
  }
};

TEST(BossContact, LeaningOnThePlayerHurtsItOnceEveryHalfSecond) {
  BossWorld world(true);
  world.world.AddSystem<PlayerWindowSystem>();
  const ecs::Entity boss = world.Spawn(world.Boss2Template(), float3(0.0f));
  world.Get<UnitProperties>(boss).movementSpeed = 0.0f;  // stays put, leaning on the player
  EXPECT_TRUE(world.world.AddComponent(world.player, physics::PhysicsBodyKind::Dynamic));
  EXPECT_TRUE(world.world.AddComponent(world.player, physics::PhysicsVelocity{}));
  EXPECT_TRUE(world.world.AddComponent(world.player, physics::PhysicsMass{1.0f, float3(0.0f)}));
  EXPECT_TRUE(world.world.AddComponent(world.player, physics::PhysicsCollider::Circle(0.5f)));
  // The radii add up to 1.0 + 0.5 = 1.5, so at a distance of 1.4 the two overlap from the start.
  world.Get<ecs::LocalTransform>(world.player).position = float3(1.4f, 0.0f, 0.0f);

  // The windows open 31 steps apart, so a third would come at step 63, after the 60 run here. Two
  // full hits leave 100 - 30 = 70.
  world.Step(60);  // contact from the first step on: windows open at steps 1, 32
  EXPECT_FLOAT_EQ(world.PlayerUnit().health, 100.0f - 2.0f * BOSS_DAMAGE);
}

}  // namespace
