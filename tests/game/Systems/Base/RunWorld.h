/*
 * Supplies a world with the real run systems over hand-made data, so a test can set up any moment
 * of a run and step from there. The constructor bakes the player, builds one template per thing
 * that can be spawned and hands them to the game-control entity, from which the systems copy them.
 * Templates carry a kind number that their copies keep, and tests find spawned things by it. The
 * accessors return references into the world's components, so a test changes the state simply by
 * writing to them between steps.
 */
#pragma once
// A run's world made in code: a player, the game-control entity with small templates, and the
// run-control, pickup and feedback (item growth) systems. Step() updates the world and plays the
// begin-simulation buffer back at once, so each step's creations are visible right after it (the
// next frame would see them before any system runs anyway).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Gameplay/Scripts/Components/Aspects/GameControlAspect.h"
#include "Gameplay/Scripts/Components/DataHolder.h"
#include "Gameplay/Scripts/Components/PlayerProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "support/PlayerBuilder.h"
#include "Gameplay/Scripts/Components/WaveDataHolder.h"
#include "Gameplay/Scripts/Systems/Base/GameControlSystem.h"
#include "Gameplay/Scripts/Systems/Base/ItemAndExpSystem.h"
#include "Gameplay/Scripts/Systems/Base/SomethingElseSystem.h"
#include "Gameplay/Scripts/Tags/EnemyBuffTag.h"
#include "Gameplay/Scripts/Tags/EnemyTag.h"
#include "engine/core/Random.h"
#include "engine/ecs/CommandBufferSystem.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"

// Marks which template a copy came from.
struct TemplateKind {
  int value = 0;
};

// These start at 100, above the enemy values that share the same field, so a count of one kind can
// never include another.
inline constexpr int ORB_KIND = 100;
inline constexpr int BORDER_KIND = 101;
inline constexpr int BOSS1_KIND = 102;
inline constexpr int BOSS2_KIND = 103;
inline constexpr int MAGNET_KIND = 104;
inline constexpr int HEAL_KIND = 105;
// Enemy kinds use their BasicEnemyType value.

inline UnitProperties Unit(float maxHealth, float health) {
  UnitProperties unit;
  unit.maxHealth = maxHealth;
  unit.health = health;
  return unit;
}

class RunWorld {
 public:
  // The default row has no enemies and a timer of 1000 s: the first burst is empty and the next is
  // far beyond what a test steps through.
  explicit RunWorld(std::vector<WayData> rows = {WayData{{}, 1000.0f}}) {
    // A fixed seed makes the random spawn places the same for every world, whichever tests ran
    // before.
    core::Random::Shared().Seed(7);
    player = support::BakePlayer(world, support::PlainPlayer(), PLAYER_START);

    GameControlProperties properties;
    properties.expEntity = MakeTemplate(ORB_KIND);
    properties.border = MakeTemplate(BORDER_KIND);
    properties.boss1 = MakeBossTemplate(BOSS1_KIND);
    properties.boss2 = MakeBossTemplate(BOSS2_KIND);
    properties.Magnet = MakeTemplate(MAGNET_KIND);
    properties.Heal = MakeTemplate(HEAL_KIND);
    DataHolder templates;
    // The counter lives in the lambda and goes up with each slot, so slot k gets the template of
    // enemy kind k. Slots after the basic enemies are left as they were.
    templates.ForEachEntity([&, kind = 0](ecs::Entity& e) mutable {
      if (kind < BASIC_ENEMY_TYPE_COUNT) e = MakeEnemyTemplate(kind++);
    });

    gameControl = world.CreateEntity();
    EXPECT_TRUE(world.AddComponent(gameControl, properties));
    EXPECT_TRUE(world.AddComponent(gameControl, templates));
    EXPECT_TRUE(world.AddComponent(gameControl, WaveDataHolder{std::make_shared<std::vector<WayData>>(std::move(rows))}));
    EXPECT_TRUE(world.AddComponent(gameControl, CountEnemyDead{}));
    EXPECT_TRUE(world.AddComponent(gameControl, CountExpInMap{}));
    // The same place as the player, a pairing that MovePlayer keeps up.
    EXPECT_TRUE(world.AddComponent(gameControl, ecs::LocalTransform::FromPosition(PLAYER_START)));
  }

  // Away from the origin on purpose of the distance checks: a ring laid around (0, 0, 0) would not
  // pass for one around the player.
  static constexpr float3 PLAYER_START{3.0f, -4.0f, 0.0f};

  void Step(float dt) {
    world.Update(dt);
    world.GetExistingSystem<ecs::BeginSimulationCommandBufferSystem>().Playback();
  }

  GameControlProperties& Properties() { return world.GetComponent<GameControlProperties>(gameControl); }
  CountExpInMap& OrbCount() { return world.GetComponent<CountExpInMap>(gameControl); }
  UnitProperties& PlayerUnit() { return world.GetComponent<UnitProperties>(player); }
  ecs::LocalTransform& PlayerTransform() { return world.GetComponent<ecs::LocalTransform>(player); }
  // Moves the game-control entity too; moving the player alone would leave the two at different
  // places.
  void MovePlayer(float3 to) {
    PlayerTransform().position = to;
    world.GetComponent<ecs::LocalTransform>(gameControl).position = to;
  }

  // Templates have a TemplateKind as well, but their Prefab component keeps them out of the query,
  // so the result is empty until a copy is made.
  std::vector<ecs::Entity> CopiesOf(int kind) {
    std::vector<ecs::Entity> copies;
    world.Query<TemplateKind>().ForEach([&](ecs::Entity e, TemplateKind& k) {
      if (k.value == kind) copies.push_back(e);
    });
    return copies;
  }
  int CountOf(int kind) { return static_cast<int>(CopiesOf(kind).size()); }

  // A live basic enemy as a burst would leave it.
  ecs::Entity AddEnemy(float health) {
    // It gets no TemplateKind, so CopiesOf and CountOf do not see it and it cannot disturb counts
    // of spawned enemies.
    const ecs::Entity e = world.CreateEntity();
    EXPECT_TRUE(world.AddComponent(e, EnemyTag{}));
    EXPECT_TRUE(world.AddComponent(e, EnemyBuffTag{}));
    EXPECT_TRUE(world.AddComponent(e, EnemyBasicProperties{}));
    EXPECT_TRUE(world.AddComponent(e, Unit(10.0f, health)));
    EXPECT_TRUE(world.AddComponent(e, ecs::LocalTransform{}));
    return e;
  }

  // Declared before the systems because their initialisers call into it; members are initialised
  // in the order of declaration.
  ecs::World world{"run test"};
  GameControlSystem& control = world.AddSystem<GameControlSystem>();
  ItemAndExpSystem& pickups = world.AddSystem<ItemAndExpSystem>();
  SomethingElseSystem& feedback = world.AddSystem<SomethingElseSystem>();
  ecs::Entity player;
  ecs::Entity gameControl;

 private:
  ecs::Entity MakeTemplate(int kind) {
    const ecs::Entity e = world.CreateEntity();
    EXPECT_TRUE(world.AddComponent(e, ecs::Prefab{}));
    // Far from the player in all three axes, so a copy that was not given a place of its own fails
    // the distance or height checks.
    EXPECT_TRUE(world.AddComponent(e, ecs::LocalTransform::FromPosition(float3(50.0f))));
    EXPECT_TRUE(world.AddComponent(e, TemplateKind{kind}));
    return e;
  }
  ecs::Entity MakeEnemyTemplate(int kind) {
    const ecs::Entity e = MakeTemplate(kind);
    EXPECT_TRUE(world.AddComponent(e, EnemyTag{}));
    // Copies of this carry the chapter number that the burst writes into them.
    EXPECT_TRUE(world.AddComponent(e, EnemyBuffTag{}));
    EXPECT_TRUE(world.AddComponent(e, Unit(10.0f, 10.0f)));
    return e;
  }
  // Has no boss tag of its own: Boss1Tag, which a test looks for on the copy, has to be added at
  // the arrival.
  ecs::Entity MakeBossTemplate(int kind) {
    const ecs::Entity e = MakeTemplate(kind);
    EXPECT_TRUE(world.AddComponent(e, EnemyTag{}));
    EXPECT_TRUE(world.AddComponent(e, Unit(500.0f, 500.0f)));
    return e;
  }
};
