// Baking enemies and their shots from fixture templates, the errors bad data gets, and the
// shipped enemy and projectile files read through this area's readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

#include "Gameplay/Scripts/Authoring/Enemy/EnemyBasicAuthoring.h"
#include "Gameplay/Scripts/Authoring/Enemy/EnemyStraightBullet.h"
#include "Gameplay/Scripts/Components/EnemyBasicProperties.h"
#include "Gameplay/Scripts/Components/EnemyStraightBulletProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "Gameplay/Scripts/Systems/Base/EnemyBasicControlSystem.h"
#include "Gameplay/Scripts/Systems/Base/EnemyStraightBulletSystem.h"
#include "Gameplay/Scripts/Systems/Base/RegisterEnemies.h"
#include "Gameplay/Scripts/Tags/EnemyBuffTag.h"
#include "Gameplay/Scripts/Tags/EnemyTag.h"
#include "engine/core/DataReader.h"
#include "engine/ecs/BakeContext.h"
#include "engine/ecs/Baker.h"
#include "engine/ecs/SystemRegistry.h"
#include "engine/physics/PhysicsBakers.h"
#include "engine/physics/PhysicsBodyAuthoring.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsShapeAuthoring.h"
#include "engine/physics/PhysicsStepSystem.h"
#include "engine/physics/PhysicsVelocity.h"

namespace {

using ecs::Entity;

// Each test gets a temporary folder named after itself, so tests do not see each other's
// templates, and a world of its own to bake into. Bake turns a piece of authoring text into an
// entity; templates it refers to are looked up under the folder.
class EnemyBakingTest : public testing::Test {
 protected:
  void SetUp() override {
    _folder = std::filesystem::temp_directory_path() /
              ("enemy_baking_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(_folder / "Prefabs" / "Projectiles");
    ecs::SystemRegistry::Instance().Add<physics::PhysicsStepSystem>();  // first, as the game has it
    RegisterEnemies();
    physics::RegisterPhysicsBakers();
    // The shot template that the ranged enemies refer to by path, without the .json that Write
    // appends.
    Write("Prefabs/Projectiles/Lava", R"({ "name": "Lava", "EnemyStraightBullet": { "damage": 6, "lifeTime": 3 },
        "PhysicsShape": { "circle": 0.2, "response": "raiseTriggerEvents", "belongsTo": [3], "collidesWith": [0] },
        "PhysicsBody": { "motion": "kinematic" } })");
  }
  void TearDown() override { std::filesystem::remove_all(_folder); }
  // The temporary stream closes at the end of the statement, so the file is complete on disk
  // before anything is baked.
  void Write(const std::string& name, const std::string& text) { std::ofstream(_folder / (name + ".json")) << text; }

  // Wraps the given component text in a full enemy document with a shape and a body, so each test
  // spells out only the enemy part. The document is never written to disk; the path passed to
  // FromText is there to appear in error messages.
  Entity Bake(const std::string& authoring) {
    const core::DataReader doc = core::DataReader::FromText(
        R"({ "name": "Enemy", "EnemyBasicAuthoring": )" + authoring + R"(,
             "PhysicsShape": { "circle": 0.4, "response": "collideRaiseCollisionEvents" },
             "PhysicsBody": { "motion": "dynamic", "mass": 2 } })",
        "Prefabs/Enemies/Enemy.json");
    ecs::BakeContext context(world, _folder);
    return context.BakeObject(doc);
  }

  std::filesystem::path _folder;
  ecs::World world{"bake"};
};

TEST_F(EnemyBakingTest, TheRangedKindBakesItsStatsItsShotTemplateAndZeroTimers) {
  const Entity e = Bake(R"({ "enemyType": "LavaMonster", "maxHealth": 14, "healthRegen": 1, "armor": 2,
      "movementSpeed": 1.6, "expDrop": 2, "damage": 6, "attackRange": 7, "attackDelay": 3,
      "bullet": "Prefabs/Projectiles/Lava", "lifeTime": 2.5, "bulletSpeed": 5 })");
  EXPECT_TRUE(world.HasComponent<EnemyTag>(e));
  // No buff is given in the data, so the tag starts at chapter 0.
  EXPECT_EQ(world.GetComponent<EnemyBuffTag>(e).chapter, 0);
  EXPECT_TRUE(world.HasComponent<physics::PhysicsVelocity>(e));

  const auto& enemy = world.GetComponent<EnemyBasicProperties>(e);
  EXPECT_EQ(enemy.enemyType, BasicEnemyType::LavaMonster);
  EXPECT_EQ(enemy.damage, 6.0f);
  EXPECT_EQ(enemy.attackRange, 7.0f);
  EXPECT_EQ(enemy.attackDelay, 3.0f);
  EXPECT_EQ(enemy.lifeTime, 2.5f);
  EXPECT_EQ(enemy.bulletSpeed, 5.0f);
  EXPECT_EQ(enemy.expDrop, 2.0f);
  // Timers and flags are run-time state and start cleared, whatever the data holds.
  EXPECT_EQ(enemy.countAttackTime, 0.0f);
  EXPECT_EQ(enemy.countStandTime, 0.0f);
  EXPECT_EQ(enemy.countRotate, 0.0f);
  EXPECT_FALSE(enemy.isInit);
  EXPECT_FALSE(enemy.isDestroyRecorded);

  // Baking the enemy also bakes its shot, into a separate entity marked as Prefab that serves as
  // the pattern for later shots.
  ASSERT_TRUE(world.HasComponent<ecs::Prefab>(enemy.bullet));
  const auto& shot = world.GetComponent<EnemyStraightBulletProperties>(enemy.bullet);
  EXPECT_EQ(shot.damage, 6.0f);
  // The template keeps its own lifeTime of 3, independent of the 2.5 in the enemy's data. Its
  // speed and direction stay zero, as the file gives neither.
  EXPECT_EQ(shot.lifeTime, 3.0f);
  EXPECT_EQ(shot.speed, 0.0f);
  EXPECT_EQ(shot.direction, float3(0.0f));
  EXPECT_TRUE(world.GetComponent<physics::PhysicsCollider>(enemy.bullet).IsTrigger());

  const auto& unit = world.GetComponent<UnitProperties>(e);
  EXPECT_EQ(unit.maxHealth, 14.0f);
  // The data has only maxHealth, and the unit starts with its health at that value.
  EXPECT_EQ(unit.health, 14.0f);
  EXPECT_EQ(unit.healthRegen, 1.0f);
  EXPECT_EQ(unit.armor, 2.0f);
  EXPECT_EQ(unit.movementSpeed, 1.6f);
  EXPECT_FALSE(unit.isKnockback);
  EXPECT_EQ(unit.damageSource.Size(), 0);
}

TEST_F(EnemyBakingTest, AMeleeKindLeavesTheAttackDataAtZero) {
  // This text leaves out armour, regeneration and all attack fields, which makes them optional for
  // a melee kind; the checks below show that those left out read as zero or a null entity.
  const Entity e =
      Bake(R"({ "enemyType": "Wolf", "maxHealth": 16, "movementSpeed": 3.4, "expDrop": 3, "damage": 8 })");
  const auto& enemy = world.GetComponent<EnemyBasicProperties>(e);
  EXPECT_EQ(enemy.enemyType, BasicEnemyType::Wolf);
  EXPECT_TRUE(enemy.bullet.IsNull());
  EXPECT_EQ(enemy.attackRange, 0.0f);
  EXPECT_EQ(world.GetComponent<UnitProperties>(e).armor, 0.0f);
}

// messagePart is a fragment of the expected error, mostly the dotted path of the field and the
// complaint.
struct BadEnemyCase {
  const char* authoring;
  const char* messagePart;
};

TEST_F(EnemyBakingTest, BadEnemyDataFailsNamingTheFileAndField) {
  // Each row breaks one rule. The unknown-field check matters most for optional fields: "armour"
  // for "armor" would otherwise quietly bake an enemy with none. A misspelt required field, as in
  // "movementSped", is reported under the name that is missing.
  const BadEnemyCase cases[] = {
      {R"({ "enemyType": "Carrot", "maxHealth": 1, "movementSpeed": 1, "expDrop": 1, "damage": 1 })",
       "EnemyBasicAuthoring.enemyType: no enemy kind Carrot"},
      {R"({ "enemyType": "LavaMonster", "maxHealth": 1, "movementSpeed": 1, "expDrop": 1, "damage": 1 })",
       "EnemyBasicAuthoring: the ranged kind LavaMonster needs a bullet"},
      {R"({ "enemyType": "Bee", "maxHealth": 1, "movementSpeed": 1, "expDrop": 1, "damage": 1,
            "bullet": "Prefabs/Projectiles/Lava" })",
       "EnemyBasicAuthoring.bullet: only the ranged kind"},
      {R"({ "enemyType": "LavaMonster", "maxHealth": 1, "movementSpeed": 1, "expDrop": 1, "damage": 1,
            "bullet": "Prefabs/Projectiles/Missing" })",
       "EnemyBasicAuthoring.bullet: no template Prefabs/Projectiles/Missing"},
      {R"({ "enemyType": "Bee", "maxHealth": 1, "movementSpeed": 1, "expDrop": 1, "damage": 1, "armour": 1 })",
       "EnemyBasicAuthoring.armour: unknown field"},
      {R"({ "enemyType": "Bee", "maxHealth": 1, "movementSped": 1, "expDrop": 1, "damage": 1 })",
       "EnemyBasicAuthoring.movementSpeed: missing"},
      {R"({ "enemyType": "Bee", "movementSpeed": 1, "expDrop": 1, "damage": 1 })", "maxHealth"},
      {R"({ "enemyType": "Bee", "maxHealth": 1, "movementSpeed": -1, "expDrop": 1, "damage": 1 })",
       "movementSpeed"},
  };
  for (const BadEnemyCase& c : cases) {
    SCOPED_TRACE(c.authoring);
    try {
      Bake(c.authoring);
      // Reached only if the bake succeeded. It is a non-fatal failure, so the remaining rows still
      // run.
      ADD_FAILURE() << "no error";
    } catch (const core::DataError& e) {
      const std::string message = e.what();
      // The file name has to be in the message as well, since the field path is the same for every
      // enemy file.
      EXPECT_NE(message.find("Prefabs/Enemies/Enemy.json"), std::string::npos) << message;
      EXPECT_NE(message.find(c.messagePart), std::string::npos) << message;
    }
  }
}

TEST_F(EnemyBakingTest, RegistrationAddsBothSystemsToNewWorlds) {
  // The world is built from the registry that SetUp filled, so finding both systems proves that
  // RegisterEnemies added them.
  const std::unique_ptr<ecs::World> made = ecs::SystemRegistry::Instance().CreateWorld("registered");
  EXPECT_NE(made->TryGetExistingSystem<EnemyBasicControlSystem>(), nullptr);
  EXPECT_NE(made->TryGetExistingSystem<EnemyStraightBulletSystem>(), nullptr);
}

// The shipped files hold keys of other areas too (sprites, animations); this reads only this
// area's and the physics keys, and checks the sprite names follow the art's naming.
std::string Lower(std::string text) {
  // The parameter is unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Walks the table of kind names, so a kind added there without a data file of the same name fails
// here.
TEST(ShippedEnemyDataTest, EveryKindReadsCleanlyAndNamesItsOwnSprites) {
  const std::filesystem::path data = HH_DATA_DIR;
  for (const std::string_view kindName : BASIC_ENEMY_TYPE_NAMES) {
    const std::string kind(kindName);
    SCOPED_TRACE(kind);
    const core::DataReader doc = core::DataReader::FromFile(data / "Prefabs" / "Enemies" / (kind + ".json"));
    const EnemyBasicAuthoring enemy = EnemyBasicAuthoring::Read(doc["EnemyBasicAuthoring"]);
    // The enum value is used as an index into the name table, so the two must keep the same order.
    EXPECT_EQ(BASIC_ENEMY_TYPE_NAMES[static_cast<size_t>(enemy.enemyType)], kind);
    // Only a kind with a bullet needs a range, a life time and a bullet speed; at zero its shots
    // would be useless. The bullet path carries no extension, so it is added for the lookup.
    if (enemy.bullet) {
      EXPECT_TRUE(std::filesystem::exists(data / (enemy.bullet->AsString() + ".json")));
      EXPECT_GT(enemy.attackRange, 0.0f);
      EXPECT_GT(enemy.lifeTime, 0.0f);
      EXPECT_GT(enemy.bulletSpeed, 0.0f);
    }
    EXPECT_GT(enemy.movementSpeed, 0.0f);
    const physics::PhysicsShapeAuthoring shape = physics::PhysicsShapeAuthoring::Read(doc["PhysicsShape"]);
    // The enemy's shape must raise collision events and its body must be dynamic, unlike the
    // projectiles, which are triggers.
    EXPECT_TRUE(shape.collider.RaisesCollisionEvents());
    EXPECT_EQ(physics::PhysicsBodyAuthoring::Read(doc["PhysicsBody"]).motion, physics::PhysicsBodyKind::Dynamic);

    const std::string prefix = Lower(kind) + "_";
    EXPECT_EQ(doc["SpriteRenderer"].String("sprite"), prefix + "walk_0");
    std::vector<std::string> animations;
    for (const core::DataReader& animation : doc["AnimationFBF"]["animationData"].Elements()) {
      animations.push_back(animation.String("animName"));
      for (const core::DataReader& sprite : animation["sprites"].Elements()) {
        // rfind with position 0 can only match at the very start, so this is a prefix test: a
        // wolf's sprites must begin with "wolf_".
        EXPECT_EQ(sprite.AsString().rfind(prefix, 0), 0u) << sprite.AsString();
      }
    }
    std::vector<std::string> expected{"Walk", "Dead", "TDamage"};
    if (enemy.enemyType == BasicEnemyType::LavaMonster) expected.push_back("Attack");
    // Compares whole lists, so the order of the animations in the file counts, as does an extra or
    // a missing one.
    EXPECT_EQ(animations, expected);
  }
}

TEST(ShippedEnemyDataTest, EveryProjectileIsATriggerThatOnlyMeetsThePlayer) {
  for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(HH_DATA_DIR) / "Prefabs/Projectiles")) {
    SCOPED_TRACE(file.path().string());
    const core::DataReader doc = core::DataReader::FromFile(file.path());
    // The result is not needed: the call is here because the reader throws on bad data, which
    // fails the test.
    EnemyStraightBullet::Read(doc["EnemyStraightBullet"]);
    const physics::PhysicsShapeAuthoring shape = physics::PhysicsShapeAuthoring::Read(doc["PhysicsShape"]);
    EXPECT_TRUE(shape.collider.IsTrigger());
    // The filter is a bit mask with one bit per layer, so layer 0 alone is 1 << 0 = 1; adding
    // layer 3 would make it 9.
    EXPECT_EQ(shape.collider.filter.collidesWith, 1u) << "the player's layer 0 only";
  }
}

}  // namespace
