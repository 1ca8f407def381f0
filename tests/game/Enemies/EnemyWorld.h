/*
 * Builds a complete small game world in which a test adds enemies and shots, changes their
 * components through references, runs whole frames and reads the result back. Time passes only
 * through Frame, which turns a number of fixed steps into one world update, so results can be
 * stated in exact steps. Kills and orbs are counted on the game-control entity. Dropped orbs are
 * counted at once but wait in a command buffer, so a test must play it back or run another frame
 * before it can query them.
 */
#pragma once
// A world for the enemy systems: a heavy player on the origin, the game-control entity with an
// orb template, the physics step, the basic-enemy and projectile systems, and two stand-ins for
// systems of other areas: the player's damage window and the animation clock of temporary
// animations. Enemies and shots are made in code, as their bakers would leave them.
#include <gtest/gtest.h>

#include <vector>

#include "Gameplay/Scripts/Components/AnimationFBFProperties.h"
#include "Gameplay/Scripts/Components/CountEnemyDead.h"
#include "Gameplay/Scripts/Components/CountExpInMap.h"
#include "Gameplay/Scripts/Components/EnemyBasicProperties.h"
#include "Gameplay/Scripts/Components/EnemyStraightBulletProperties.h"
#include "Gameplay/Scripts/Components/GameControlProperties.h"
#include "Gameplay/Scripts/Components/PlayerProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "support/PlayerBuilder.h"
#include "Gameplay/Scripts/Systems/Base/EnemyBasicControlSystem.h"
#include "Gameplay/Scripts/Systems/Base/EnemyStraightBulletSystem.h"
#include "Gameplay/Scripts/Tags/EnemyBuffTag.h"
#include "Gameplay/Scripts/Tags/EnemyTag.h"
#include "engine/ecs/CommandBufferSystem.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"
#include "engine/physics/PhysicsBodyKind.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsDamping.h"
#include "engine/physics/PhysicsMass.h"
#include "engine/physics/PhysicsStepSystem.h"
#include "engine/physics/PhysicsVelocity.h"

// The player's own system counts its damage window down on each fixed step.
class PlayerWindowStandIn final : public ecs::System {
  // In the fixed-step group the window counts steps and not frames: a frame of two steps takes two
  // off it. It runs ahead of physics, and the hit frames expected by the contact and blade tests
  // rest on that order.
  void OnCreate() override { UpdateInGroup<ecs::FixedStepGroup>(ecs::Order::BeforePhysics); }
  void OnUpdate() override {
    World().Query<PlayerProperties, UnitProperties>().ForEach(
        [this](PlayerProperties&, UnitProperties& unit) { unit.ResetContinuousDamage(DeltaTime()); });
  }
};

// The animation system runs a temporary animation out on frame time and then clears its name.
class AnimationClockStandIn final : public ecs::System {
  // No group is chosen here, in contrast to the window above, and the countdown uses the delta
  // time of the update it runs in.
  void OnUpdate() override {
    World().Query<AnimationFBFProperties>().ForEach([this](AnimationFBFProperties& animation) {
      if (animation.isChange != AnimationFBFProperties::TEMP_REQUESTED &&
          animation.isChange != AnimationFBFProperties::TEMP_RUNNING) {
        // Leaves only the lambda, so this animation is skipped and the query goes on with the
        // next.
        return;
      }
      // A request becomes a running animation and loses its first slice of time in the same
      // update.
      animation.isChange = AnimationFBFProperties::TEMP_RUNNING;
      animation.countTimeTempAnim -= DeltaTime();
      if (animation.countTimeTempAnim <= 0.0f) {
        // The empty name is the sign that the animation is over. A ranged enemy in its attack
        // releases its shot after this, so without this system it would never fire in these tests.
        animation.animName = collections::FixedString32();
        animation.isChange = AnimationFBFProperties::NO_REQUEST;
      }
    });
  }
};

// Tests fill this with designated initializers, which must follow the order of declaration, so
// moving a field breaks the callers. The defaults describe a living enemy on the player's position
// with no collider.
struct EnemySpec {
  BasicEnemyType kind = BasicEnemyType::Potato;
  float3 position{0.0f};
  float maxHealth = 10.0f;
  float movementSpeed = 2.0f;
  float damage = 5.0f;
  float expDrop = 1.0f;
  int32_t chapter = 0;
  bool collider = false;  // a solid circle of radius 0.4 that raises collision events
  // The ranged kind's attack.
  float attackRange = 7.0f;
  float attackDelay = 3.0f;
  float lifeTime = 2.0f;
  float bulletSpeed = 4.0f;
};

// Marks what a copy of the shot template is.
struct ShotMark {};

// The world is declared before the references to its systems because their initializers call it.
// All systems are therefore registered, in the order of declaration, before the constructor's body
// creates the first entity.
class EnemyWorld {
 public:
  static constexpr float STEP = ecs::World::FIXED_DELTA;
  static constexpr float PLAYER_RADIUS = 0.5f;

  EnemyWorld() {
    player = support::BakePlayer(world);
    EXPECT_TRUE(world.AddComponent(player, physics::PhysicsCollider::Circle(PLAYER_RADIUS)));
    // With an inverse mass of 0.001 the player hardly moves when enemies press against it, so
    // distances in the tests stay as set.
    AddBody(player, physics::PhysicsMass{0.001f, float3(0.0f)});

    // The orb template has no experience tag of its own; drops are recognised by the tags they
    // receive. It lies far out, so an orb left at the template's position would be noticed.
    const ecs::Entity orb = world.CreateEntity();
    EXPECT_TRUE(world.AddComponent(orb, ecs::Prefab{}));
    EXPECT_TRUE(world.AddComponent(orb, ecs::LocalTransform::FromPosition(float3(50.0f))));

    shotTemplate = world.CreateEntity();
    // The Prefab tag keeps the template out of queries. Without it Shots would return the template
    // too and never be empty, because it carries ShotMark for its copies.
    EXPECT_TRUE(world.AddComponent(shotTemplate, ecs::Prefab{}));
    EXPECT_TRUE(world.AddComponent(shotTemplate, ecs::LocalTransform::FromPosition(float3(60.0f))));
    // These values differ from those in EnemySpec, so a fired shot that kept the template's values
    // would fail the checks.
    EXPECT_TRUE(world.AddComponent(shotTemplate, EnemyStraightBulletProperties{1.0f, 9.0f, 0.0f, float3(0.0f)}));
    EXPECT_TRUE(world.AddComponent(shotTemplate, ShotMark{}));

    // The one entity that holds the settings and both counters; Kills and OrbCount read from it.
    gameControl = world.CreateEntity();
    GameControlProperties properties;
    properties.expEntity = orb;
    EXPECT_TRUE(world.AddComponent(gameControl, properties));
    EXPECT_TRUE(world.AddComponent(gameControl, CountEnemyDead{}));
    EXPECT_TRUE(world.AddComponent(gameControl, CountExpInMap{}));
    EXPECT_TRUE(world.AddComponent(gameControl, ecs::LocalTransform{}));
  }

  // The values in the spec are those before chapter scaling, which the enemy applies to itself on
  // its first update. The entity starts with full health.
  ecs::Entity AddEnemy(const EnemySpec& spec) {
    const ecs::Entity e = world.CreateEntity();
    EXPECT_TRUE(world.AddComponent(e, ecs::LocalTransform::FromPosition(spec.position)));
    // Without a collider an enemy passes through the player and others and raises no contact
    // events, which keeps tests of movement and death free of damage and pushes.
    if (spec.collider) {
      EXPECT_TRUE(world.AddComponent(e, physics::PhysicsCollider::Circle(0.4f, physics::ColliderResponse::CollideRaiseCollisionEvents)));
    }
    AddBody(e, physics::PhysicsMass{});
    EXPECT_TRUE(world.AddComponent(e, AnimationFBFProperties{}));
    UnitProperties unit;
    unit.maxHealth = spec.maxHealth;
    unit.health = spec.maxHealth;
    unit.movementSpeed = spec.movementSpeed;
    EXPECT_TRUE(world.AddComponent(e, unit));
    EnemyBasicProperties enemy;
    enemy.enemyType = spec.kind;
    enemy.damage = spec.damage;
    enemy.expDrop = spec.expDrop;
    // The attack values are filled in for every kind; whether they are used depends on enemyType.
    enemy.attackRange = spec.attackRange;
    enemy.attackDelay = spec.attackDelay;
    enemy.bullet = shotTemplate;
    enemy.lifeTime = spec.lifeTime;
    enemy.bulletSpeed = spec.bulletSpeed;
    EXPECT_TRUE(world.AddComponent(e, enemy));
    EXPECT_TRUE(world.AddComponent(e, EnemyBuffTag{spec.chapter}));
    EXPECT_TRUE(world.AddComponent(e, EnemyTag{}));
    return e;
  }

  // A shot as a shooter leaves it: kinematic, with a trigger circle.
  ecs::Entity AddShot(float3 position, EnemyStraightBulletProperties properties, float radius = 0.2f) {
    const ecs::Entity e = world.CreateEntity();
    EXPECT_TRUE(world.AddComponent(e, ecs::LocalTransform::FromPosition(position)));
    EXPECT_TRUE(world.AddComponent(e, ecs::LocalToWorld{}));
    EXPECT_TRUE(world.AddComponent(e, properties));
    // A trigger reports the overlap without pushing, so a shot resting on the player stays where
    // it was put.
    EXPECT_TRUE(world.AddComponent(e, physics::PhysicsCollider::Circle(radius, physics::ColliderResponse::RaiseTriggerEvents)));
    EXPECT_TRUE(world.AddComponent(e, physics::PhysicsBodyKind::Kinematic));
    EXPECT_TRUE(world.AddComponent(e, ShotMark{}));
    return e;
  }

  // One frame that holds exactly `steps` fixed steps (0: time scale 0).
  void Frame(int steps = 1) { world.Update(static_cast<float>(steps) * STEP); }
  // The total is count x stepsEach: Frames(29, 2) runs 58 steps, as many as Frames(58) but in half
  // the frames.
  void Frames(int count, int stepsEach = 1) {
    for (int i = 0; i < count; ++i) Frame(stepsEach);
  }
  // What the next frame's start would play back: the orbs dropped so far.
  void PlayBackOrbs() { world.GetExistingSystem<ecs::BeginSimulationCommandBufferSystem>().Playback(); }

  // The accessors return references into the world, so a test changes an entity by assigning to
  // them. The entity must still exist and have the component.
  UnitProperties& PlayerUnit() { return world.GetComponent<UnitProperties>(player); }
  UnitProperties& Unit(ecs::Entity e) { return world.GetComponent<UnitProperties>(e); }
  EnemyBasicProperties& Enemy(ecs::Entity e) { return world.GetComponent<EnemyBasicProperties>(e); }
  AnimationFBFProperties& Animation(ecs::Entity e) { return world.GetComponent<AnimationFBFProperties>(e); }
  ecs::LocalTransform& Transform(ecs::Entity e) { return world.GetComponent<ecs::LocalTransform>(e); }
  physics::PhysicsVelocity& Velocity(ecs::Entity e) { return world.GetComponent<physics::PhysicsVelocity>(e); }
  EnemyStraightBulletProperties& Shot(ecs::Entity e) { return world.GetComponent<EnemyStraightBulletProperties>(e); }
  int32_t Kills() { return world.GetComponent<CountEnemyDead>(gameControl).enemyDead; }
  // Returned by reference, unlike Kills, so a test can set the number of orbs close to the cap.
  int32_t& OrbCount() { return world.GetComponent<CountExpInMap>(gameControl).expCount; }
  std::vector<ecs::Entity> Shots() { return world.Query<ShotMark>().ToEntities(); }

  ecs::World world{"enemy test"};
  physics::PhysicsStepSystem& physicsStep = world.AddSystem<physics::PhysicsStepSystem>();
  PlayerWindowStandIn& playerWindow = world.AddSystem<PlayerWindowStandIn>();
  EnemyBasicControlSystem& enemies = world.AddSystem<EnemyBasicControlSystem>();
  EnemyStraightBulletSystem& bullets = world.AddSystem<EnemyStraightBulletSystem>();
  AnimationClockStandIn& animationClock = world.AddSystem<AnimationClockStandIn>();
  ecs::Entity player;
  ecs::Entity gameControl;
  ecs::Entity shotTemplate;

 private:
  // ASSERT_TRUE returns from the function on failure and so needs one that returns void. That
  // rules it out in the constructor and in AddEnemy, which use EXPECT_TRUE.
  void AddBody(ecs::Entity e, const physics::PhysicsMass& mass) {
    ASSERT_TRUE(world.AddComponent(e, physics::PhysicsBodyKind::Dynamic));
    ASSERT_TRUE(world.AddComponent(e, physics::PhysicsVelocity{}));
    ASSERT_TRUE(world.AddComponent(e, mass));
    ASSERT_TRUE(world.AddComponent(e, physics::PhysicsDamping{}));
  }
};
