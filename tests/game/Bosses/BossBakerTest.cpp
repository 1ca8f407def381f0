/*
 * Writes small JSON boss templates to a temporary folder, bakes them into an ECS world and checks
 * the resulting components. Each test composes Boss.json from a kind name and a string of fields,
 * and a fresh BakeContext then turns that file into a template entity. The good cases check unit
 * stats, tags and the links to child or projectile templates. The bad cases expect a
 * core::DataError whose text names both the file and the field at fault.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Gameplay/Scripts/Components/Boss1Properties.h"
#include "Gameplay/Scripts/Components/Boss2Properties.h"
#include "Gameplay/Scripts/Components/Boss3Properties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "Gameplay/Scripts/Systems/Boss/RegisterBosses.h"
#include "Gameplay/Scripts/Tags/EnemyBuffTag.h"
#include "Gameplay/Scripts/Tags/EnemyTag.h"
#include "engine/ecs/BakeContext.h"
#include "engine/ecs/Baker.h"
#include "engine/ecs/SystemRegistry.h"
#include "engine/ecs/Tags.h"
#include "engine/ecs/Transform.h"
#include "engine/physics/PhysicsBakers.h"
#include "engine/physics/PhysicsMass.h"

namespace {

// A run of JSON members without braces, so a test can append more members after a comma. The first
// four values are expected in UnitProperties, while damage is expected in the boss's own
// properties component.
constexpr const char* STATS = R"("maxHealth": 500, "healthRegen": 1, "armor": 2, "movementSpeed": 3, "damage": 7)";
constexpr const char* BODY =
    R"("PhysicsShape": { "circle": 1, "response": "collideRaiseCollisionEvents" }, "PhysicsBody": { "motion": "dynamic", "mass": 100 })";

class BossBakerTest : public testing::Test {
 protected:
  void SetUp() override {
    // The folder carries the test's name, so tests running at the same time in separate processes
    // do not write to or delete each other's files.
    _folder = std::filesystem::temp_directory_path() /
              ("boss_bake_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Creates both levels at once. This has to come before the first Write, because an ofstream
    // does not create missing directories and Write does not report a failed open.
    std::filesystem::create_directories(_folder / "Prefabs");
    RegisterBosses();
    physics::RegisterPhysicsBakers();
    // The three named templates exist so that a boss can refer to them by path. Prefabs/Nothing is
    // left unwritten on purpose, for the case of a missing template.
    Write("Prefabs/Shot", R"({ "name": "Shot" })");
    Write("Prefabs/Holder", R"({ "name": "Holder" })");
    Write("Prefabs/Blade", R"({ "name": "Blade" })");
  }
  void TearDown() override { std::filesystem::remove_all(_folder); }
  void Write(const std::string& name, const std::string& text) { std::ofstream(_folder / (name + ".json")) << text; }
  // Splices kind and fields into the text as they are, so fields must be valid JSON members with
  // no trailing comma. A second call replaces the file of the first.
  void WriteBoss(const std::string& kind, const std::string& fields) {
    Write("Prefabs/Boss", R"({ "name": "Boss", ")" + kind + R"(": { )" + fields + " }, " + BODY + " }");
  }
  // Builds a new context on each call, since the tests rewrite the same Boss.json between bakes
  // and expect the new content.
  ecs::Entity Bake() { return ecs::BakeContext(world, _folder).GetTemplate("Prefabs/Boss"); }

  void ExpectBossUnit(ecs::Entity boss) {
    const auto& unit = world.GetComponent<UnitProperties>(boss);
    EXPECT_EQ(unit.maxHealth, 500.0f);
    // The JSON gives no current health, so the baker has to start it at maxHealth.
    EXPECT_EQ(unit.health, 500.0f);
    EXPECT_EQ(unit.healthRegen, 1.0f);
    EXPECT_EQ(unit.armor, 2.0f);
    EXPECT_EQ(unit.movementSpeed, 3.0f);
    // No hit has been recorded yet, and the damage of 7 must not show up here.
    EXPECT_EQ(unit.damageSource.Size(), 0);
    EXPECT_TRUE(world.HasComponent<EnemyTag>(boss));
    EXPECT_FALSE(world.HasComponent<EnemyBuffTag>(boss));  // the chapter never scales a boss
    EXPECT_TRUE(world.HasComponent<ecs::Prefab>(boss));
  }

  std::filesystem::path _folder;
  ecs::World world{"boss bake"};
};

TEST_F(BossBakerTest, ChargingBossGetsItsHiddenWarningAsAChildThatCopiesKeep) {
  // The warning is written as an object inside the boss, not as a path, so it bakes into a child
  // entity with its own position.
  WriteBoss("Boss1", std::string(STATS) + R"(, "attackRangeWarning": { "name": "Warning", "position": [0, 2, 0] })");
  const ecs::Entity boss = Bake();
  ExpectBossUnit(boss);
  const auto& properties = world.GetComponent<Boss1Properties>(boss);
  EXPECT_EQ(properties.damage, 7.0f);
  EXPECT_EQ(properties.countAttackTime, 0.0f);
  EXPECT_EQ(properties.countStandTime, 0.0f);
  EXPECT_FALSE(properties.isDash);
  EXPECT_FALSE(properties.isInit);
  const ecs::Entity warning = properties.attackRangeWarning;
  EXPECT_EQ(world.GetComponent<ecs::Parent>(warning).value, boss);
  EXPECT_TRUE(world.HasComponent<ecs::Disabled>(warning));
  EXPECT_TRUE(world.HasComponent<ecs::Prefab>(warning));
  EXPECT_EQ(world.GetComponent<ecs::LocalTransform>(warning).position, float3(0.0f, 2.0f, 0.0f));
  // Mass is stored inverted: 1 / 100 gives 0.01.
  EXPECT_EQ(world.GetComponent<physics::PhysicsMass>(boss).inverseMass, 0.01f);

  // A copy must get its own warning. If the reference were copied as it stands, the new boss would
  // switch the template's warning instead of its own child.
  const ecs::Entity copy = world.Instantiate(boss);
  const ecs::Entity copiedWarning = world.GetComponent<Boss1Properties>(copy).attackRangeWarning;
  EXPECT_NE(copiedWarning, warning);
  EXPECT_EQ(world.GetComponent<ecs::Parent>(copiedWarning).value, copy);
  EXPECT_TRUE(world.HasComponent<ecs::Disabled>(copiedWarning));
}

TEST_F(BossBakerTest, CastersGetTheirTemplates) {
  WriteBoss("Boss2", std::string(STATS) + R"(, "bullet": "Prefabs/Shot")");
  const ecs::Entity caster = Bake();
  ExpectBossUnit(caster);
  const auto& spiral = world.GetComponent<Boss2Properties>(caster);
  EXPECT_EQ(spiral.damage, 7.0f);
  EXPECT_TRUE(world.HasComponent<ecs::Prefab>(spiral.bullet));
  EXPECT_EQ(spiral.countProjectile, 0);

  // Reuses the path Prefabs/Boss for another kind in the same world, so this bake must yield the
  // ring boss and not the caster baked above.
  WriteBoss("Boss3", std::string(STATS) +
                         R"(, "bullet": "Prefabs/Shot", "kniveHolder": "Prefabs/Holder", "knive": "Prefabs/Blade")");
  const ecs::Entity ring = ecs::BakeContext(world, _folder).GetTemplate("Prefabs/Boss");
  ExpectBossUnit(ring);
  const auto& blades = world.GetComponent<Boss3Properties>(ring);
  EXPECT_EQ(blades.damage, 7.0f);
  for (const ecs::Entity e : {blades.bullet, blades.kniveHolder, blades.knive}) {
    EXPECT_TRUE(world.HasComponent<ecs::Prefab>(e));
  }
  EXPECT_NE(blades.kniveHolder, blades.knive);
}

struct BadBoss {
  const char* name;
  const char* kind;
  std::string fields;
  const char* expectedInMessage;
};

TEST_F(BossBakerTest, BadBossDataFailsNamingTheFileAndField) {
  // The last two rows both leave out healthRegen and armor, yet expect maxHealth and movementSpeed
  // to be named, so those two fields must not be what stops the bake.
  const BadBoss cases[] = {
      {"no warning", "Boss1", STATS, "Boss1.attackRangeWarning"},
      {"warning not an object", "Boss1", std::string(STATS) + R"(, "attackRangeWarning": "Warning")",
       "Boss1.attackRangeWarning: expected the warning object"},
      {"no shot", "Boss2", STATS, "Boss2.bullet"},
      {"missing shot template", "Boss2", std::string(STATS) + R"(, "bullet": "Prefabs/Nothing")",
       "no template Prefabs/Nothing"},
      {"no blade", "Boss3", std::string(STATS) + R"(, "bullet": "Prefabs/Shot", "kniveHolder": "Prefabs/Holder")",
       "Boss3.knive"},
      {"no health", "Boss2", R"("movementSpeed": 3, "damage": 7, "bullet": "Prefabs/Shot")", "Boss2.maxHealth"},
      {"negative speed", "Boss2", R"("maxHealth": 5, "movementSpeed": -1, "damage": 7, "bullet": "Prefabs/Shot")",
       "Boss2.movementSpeed"},
  };
  for (const BadBoss& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBoss(c.kind, c.fields);
    // DataError is the one type caught here; another exception would end the test as a failure.
    // ADD_FAILURE does not leave the loop, so the remaining cases still run.
    try {
      Bake();
      ADD_FAILURE() << "baked";
    } catch (const core::DataError& error) {
      EXPECT_NE(std::string(error.what()).find("Boss.json"), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(c.expectedInMessage), std::string::npos) << error.what();
    }
  }
}

}  // namespace
