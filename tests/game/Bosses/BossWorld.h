/*
 * Gives the boss tests a ready world, template builders and accessors. Each builder starts from an
 * entity tagged Prefab, adds the shared body and then the properties of its kind, which point to
 * further templates for projectiles or children. Spawn copies such a template and places the copy,
 * and Step advances the world so that tests can read the result through Get, Shots and Blades.
 * AddBossBody stands outside the class so that a test with another kind of world can use it too.
 */
#pragma once
// A world with the three boss systems and a bare player. Bosses are made from templates built in
// code (what the bakers would give), then copied as run control would copy them. The physics step
// the boss systems need is held unless asked for: then velocities are what the bosses set, nothing
// moves and no contact is reported.
#include <gtest/gtest.h>

#include <vector>

#include "Gameplay/Scripts/Components/AnimationFBFProperties.h"
#include "Gameplay/Scripts/Components/Boss1Properties.h"
#include "Gameplay/Scripts/Components/Boss2Properties.h"
#include "Gameplay/Scripts/Components/Boss3Properties.h"
#include "Gameplay/Scripts/Components/EnemyStraightBulletProperties.h"
#include "Gameplay/Scripts/Components/PlayerProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "support/PlayerBuilder.h"
#include "Gameplay/Scripts/Systems/Boss/Boss1System.h"
#include "Gameplay/Scripts/Systems/Boss/Boss2System.h"
#include "Gameplay/Scripts/Systems/Boss/Boss3System.h"
#include "Gameplay/Scripts/Tags/EnemyTag.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Tags.h"
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"
#include "engine/physics/PhysicsBodyKind.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsDamping.h"
#include "engine/physics/PhysicsMass.h"
#include "engine/physics/PhysicsStepSystem.h"
#include "engine/physics/PhysicsVelocity.h"

inline constexpr float BOSS_HEALTH = 1000.0f;
inline constexpr float BOSS_SPEED = 2.0f;
inline constexpr float BOSS_DAMAGE = 15.0f;
// Bodies store the inverse, so this mass ends up as 1 / 100 = 0.01.
inline constexpr float BOSS_MASS = 100.0f;

// Body parts every boss template carries.
inline void AddBossBody(ecs::World& world, ecs::Entity e, float linearDamping = 0.0f) {
  // A failed ASSERT returns from this helper alone; the caller goes on with a half-built body and
  // the test is marked as failed.
  ASSERT_TRUE(world.AddComponent(e, ecs::LocalTransform{}));
  ASSERT_TRUE(world.AddComponent(e, ecs::LocalToWorld{}));
  UnitProperties unit;
  unit.maxHealth = BOSS_HEALTH;
  // Set by hand along with maxHealth, because no baker runs here to fill it in.
  unit.health = BOSS_HEALTH;
  unit.movementSpeed = BOSS_SPEED;
  ASSERT_TRUE(world.AddComponent(e, unit));
  ASSERT_TRUE(world.AddComponent(e, EnemyTag{}));
  ASSERT_TRUE(world.AddComponent(e, AnimationFBFProperties{}));
  ASSERT_TRUE(world.AddComponent(e, physics::PhysicsBodyKind::Dynamic));
  ASSERT_TRUE(world.AddComponent(e, physics::PhysicsVelocity{}));
  ASSERT_TRUE(world.AddComponent(e, physics::PhysicsMass{1.0f / BOSS_MASS, float3(0.0f, 0.0f, 1.0f)}));
  ASSERT_TRUE(world.AddComponent(e, physics::PhysicsDamping{linearDamping, 0.0f}));
  // The response that raises events is what makes contacts reach the hit code when physics is on.
  ASSERT_TRUE(world.AddComponent(e, physics::PhysicsCollider::Circle(1.0f, physics::ColliderResponse::CollideRaiseCollisionEvents)));
}

class BossWorld {
 public:
  explicit BossWorld(bool withPhysics = false) {
    physicsStep.SetEnabled(withPhysics);
    // Runs after the member initialisers, so the world and its systems exist by now. At x = 10 the
    // player is well clear of a boss spawned at the origin.
    player = support::BakePlayer(world, support::PlainPlayer(), float3(10.0f, 0.0f, 0.0f));
  }

  // One frame of one fixed step.
  void Step(int frames = 1) {
    // Each update gets exactly one fixed delta, which lets tests treat frame numbers and step
    // numbers as the same.
    for (int i = 0; i < frames; ++i) world.Update(ecs::World::FIXED_DELTA);
  }

  ecs::Entity Template() {
    const ecs::Entity e = world.CreateEntity();
    // EXPECT is used because an ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(world.AddComponent(e, ecs::Prefab{}));
    return e;
  }
  ecs::Entity ProjectileTemplate() {
    const ecs::Entity e = Template();
    EXPECT_TRUE(world.AddComponent(e, ecs::LocalTransform{}));
    EXPECT_TRUE(world.AddComponent(e, ecs::LocalToWorld{}));
    // These numbers differ from the damage of 15, speed of 8 and lifetime of 3 that SpiralTest
    // expects, so a shot that kept its template's values would fail there.
    EXPECT_TRUE(world.AddComponent(e, EnemyStraightBulletProperties{1.0f, 9.0f, 0.0f, float3(0.0f)}));
    return e;
  }

  ecs::Entity Boss1Template(float linearDamping = 0.0f) {
    const ecs::Entity boss = Template();
    AddBossBody(world, boss, linearDamping);
    // The warning is a Prefab too and is made a child of the boss, so that copying the boss can
    // bring a copy of it along. It starts Disabled.
    const ecs::Entity warning = Template();
    EXPECT_TRUE(world.AddComponent(warning, ecs::LocalTransform::FromPosition(float3(0.0f, 3.0f, 0.0f))));
    EXPECT_TRUE(world.AddComponent(warning, ecs::LocalToWorld{}));
    EXPECT_TRUE(world.AddComponent(warning, ecs::Disabled{}));
    EXPECT_TRUE(world.SetParent(warning, boss));
    // Added last because it stores the id of the warning, which must exist first.
    EXPECT_TRUE(world.AddComponent(boss, Boss1Properties{BOSS_DAMAGE, warning}));
    return boss;
  }
  ecs::Entity Boss2Template() {
    const ecs::Entity boss = Template();
    AddBossBody(world, boss);
    Boss2Properties properties;
    properties.damage = BOSS_DAMAGE;
    properties.bullet = ProjectileTemplate();
    EXPECT_TRUE(world.AddComponent(boss, properties));
    return boss;
  }
  ecs::Entity Boss3Template() {
    const ecs::Entity boss = Template();
    AddBossBody(world, boss);
    Boss3Properties properties;
    properties.damage = BOSS_DAMAGE;
    properties.bullet = ProjectileTemplate();
    // The holder gets a transform but no projectile component, so neither Shots nor Blades lists
    // it.
    properties.kniveHolder = Template();
    EXPECT_TRUE(world.AddComponent(properties.kniveHolder, ecs::LocalTransform{}));
    EXPECT_TRUE(world.AddComponent(properties.kniveHolder, ecs::LocalToWorld{}));
    properties.knive = ProjectileTemplate();
    EXPECT_TRUE(world.AddComponent(boss, properties));
    return boss;
  }

  ecs::Entity Spawn(ecs::Entity bossTemplate, float3 position = float3(0.0f)) {
    const ecs::Entity boss = world.Instantiate(bossTemplate);
    // Changes the copy alone; the template keeps its own position for later spawns.
    world.GetComponent<ecs::LocalTransform>(boss).position = position;
    return boss;
  }

  // Shots in the order they were fired; blades (lifetime -1) left out.
  std::vector<ecs::Entity> Shots() {
    std::vector<ecs::Entity> shots;
    // Nothing is sorted here: the order is the query's own, and SpiralTest indexes the result by
    // it. Projectile templates also carry this component, so the counts rely on queries leaving
    // out Prefab entities.
    world.Query<EnemyStraightBulletProperties>().ForEach([&](ecs::Entity e, EnemyStraightBulletProperties& shot) {
      if (shot.lifeTime != -1.0f) shots.push_back(e);
    });
    return shots;
  }
  std::vector<ecs::Entity> Blades() {
    std::vector<ecs::Entity> blades;
    world.Query<EnemyStraightBulletProperties>().ForEach([&](ecs::Entity e, EnemyStraightBulletProperties& shot) {
      // An exact comparison works because -1 is a marker value that a float holds exactly.
      if (shot.lifeTime == -1.0f) blades.push_back(e);
    });
    return blades;
  }

  template <class T>
  T& Get(ecs::Entity e) {
    return world.GetComponent<T>(e);
  }
  UnitProperties& PlayerUnit() { return Get<UnitProperties>(player); }

  // Must stay the first member: the system references below are initialised from it, in the order
  // in which they are declared.
  ecs::World world{"boss test"};
  physics::PhysicsStepSystem& physicsStep = world.AddSystem<physics::PhysicsStepSystem>();
  Boss1System& boss1System = world.AddSystem<Boss1System>();
  Boss2System& boss2System = world.AddSystem<Boss2System>();
  Boss3System& boss3System = world.AddSystem<Boss3System>();
  ecs::Entity player;
};
