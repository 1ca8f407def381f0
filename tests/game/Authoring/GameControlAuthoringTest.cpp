/*
 * Bakes a scene whose single object carries the game control block and checks what ends up on the
 * entity, or how a bad block is refused. SetUp() builds a temporary data folder with three prefabs
 * and registers the baker; each test then writes its own Scenes/Chapter0 and loads it into a fresh
 * world. The good scene covers the accepted forms of the wave table, while the bad ones must fail
 * with a message that locates the mistake and leave the world empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Gameplay/Scripts/Authoring/GameControlAuthoring.h"
#include "Gameplay/Scripts/Components/CountEnemyDead.h"
#include "Gameplay/Scripts/Components/CountExpInMap.h"
#include "Gameplay/Scripts/Components/DataHolder.h"
#include "Gameplay/Scripts/Components/GameControlProperties.h"
#include "Gameplay/Scripts/Components/WaveDataHolder.h"
#include "Gameplay/Scripts/Tags/FollowPlayerTag.h"
#include "engine/ecs/BakeContext.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/SceneLoader.h"

namespace {

class GameControlAuthoringTest : public testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder name, so the tests of this fixture do not share files.
    _folder = std::filesystem::temp_directory_path() /
              ("game_control_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // The folders have to exist first, because std::ofstream creates files but not directories.
    std::filesystem::create_directories(_folder / "Prefabs" / "Enemies");
    std::filesystem::create_directories(_folder / "Scenes");
    ecs::SceneLoader::SetDataFolder(_folder);
    ecs::BakerRegistry::Instance().Add<GameControlBaker>("GameControlAuthoring");
    Write("Prefabs/Enemies/Potato", R"({ "name": "Potato" })");
    Write("Prefabs/Enemies/Bee", R"({ "name": "Bee" })");
    Write("Prefabs/Orb", R"({ "name": "Orb" })");
  }
  void TearDown() override { std::filesystem::remove_all(_folder); }
  // The name comes without ".json". The temporary stream closes at the end of the statement, so
  // the file is complete before a load reads it, and writing the same name again replaces the old
  // text.
  void Write(const std::string& name, const std::string& text) { std::ofstream(_folder / (name + ".json")) << text; }
  void WriteScene(const std::string& gameControl) {
    Write("Scenes/Chapter0",
          R"({ "objects": [ { "name": "GameControl", "GameControlAuthoring": )" + gameControl + " } ] }");
  }

  std::filesystem::path _folder;
};

TEST_F(GameControlAuthoringTest, BakesTheRunsComponentsAndTemplates) {
  // Enemy kinds are given both by name and by number. The table also holds a quantity of 0, a kind
  // without a template (FireBat) and a number, 12, for which no template exists; all of these must
  // load.
  WriteScene(R"({ "waydatas": [
      { "enemies": [ { "enemyIndex": "Potato", "quantity": 6 }, { "enemyIndex": 5, "quantity": 2 } ], "spawnFrequency": 2.0 },
      { "enemies": [ { "enemyIndex": "FireBat", "quantity": 0 }, { "enemyIndex": 12, "quantity": 3 } ], "spawnFrequency": 0.2 } ],
    "expGameObject": "Prefabs/Orb", "Potato": "Prefabs/Enemies/Potato", "Bee": "Prefabs/Enemies/Bee" })");
  ecs::World world("bake");
  ecs::SceneLoader::LoadScene(world, "Scenes/Chapter0");

  const ecs::Entity e = world.Query<GameControlProperties>().SingletonEntity();
  const auto& properties = world.GetComponent<GameControlProperties>(e);
  // The orb is baked as a prefab entity, a template to copy rather than a live object.
  EXPECT_TRUE(world.HasComponent<ecs::Prefab>(properties.expEntity));
  // Prefab fields left out of the scene bake to null entities instead of failing the load.
  EXPECT_TRUE(properties.border.IsNull());
  EXPECT_TRUE(properties.boss1.IsNull());
  EXPECT_EQ(properties.countGameTime, 0.0f);
  EXPECT_EQ(properties.timerSmall, 0.0f);

  const auto& templates = world.GetComponent<DataHolder>(e);
  EXPECT_TRUE(world.HasComponent<ecs::Prefab>(templates.Potato));
  // Looking a template up by kind has to give the same entity as the named field.
  EXPECT_EQ(templates.EnemyTemplate(int(BasicEnemyType::Bee)), templates.Bee);
  EXPECT_NE(templates.Potato, templates.Bee);
  EXPECT_TRUE(templates.LavaMonster.IsNull());
  // A number without a template gives a null entity, so callers have to check before they spawn
  // from it.
  EXPECT_TRUE(templates.EnemyTemplate(12).IsNull());

  const auto& rows = *world.GetComponent<WaveDataHolder>(e).wayDatas;
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_EQ(rows[0].enemies.size(), 2u);
  EXPECT_EQ(rows[0].enemies[0].enemyIndex, BasicEnemyType::Potato);
  EXPECT_EQ(rows[0].enemies[0].quantity, 6);
  // Written as 5 in the scene; number and name lead to the same enum value.
  EXPECT_EQ(rows[0].enemies[1].enemyIndex, BasicEnemyType::Bee);
  EXPECT_EQ(rows[0].spawnFrequency, 2.0f);
  EXPECT_EQ(rows[1].enemies[0].enemyIndex, BasicEnemyType::FireBat);
  // The number 12 is kept as it stands, not rejected or clamped, hence the comparison as int.
  EXPECT_EQ(static_cast<int>(rows[1].enemies[1].enemyIndex), 12);
  EXPECT_EQ(rows[1].spawnFrequency, 0.2f);

  EXPECT_EQ(world.GetComponent<CountEnemyDead>(e).enemyDead, 0);
  EXPECT_EQ(world.GetComponent<CountExpInMap>(e).expCount, 0);
  EXPECT_TRUE(world.GetComponent<FollowPlayerTag>(e).followEntity.IsNull());
}

TEST_F(GameControlAuthoringTest, BadWaveTableFailsNamingTheFileAndRow) {
  struct Case {
    const char* authoring;
    const char* where;  // expected in the message
  };
  // The first case puts its mistake in the second row, which shows that the row index in the
  // message is counted and not fixed at 0. A spawnFrequency of 0.1 is refused here, while 0.2
  // loads in the test above. The last case names a prefab that SetUp() does not write.
  const Case cases[] = {
      {R"({ "waydatas": [ { "enemies": [], "spawnFrequency": 1 },
                          { "enemies": [ { "enemyIndex": 0, "quantity": -1 } ], "spawnFrequency": 1 } ] })",
       "waydatas[1].enemies[0].quantity: -1 is outside"},
      {R"({ "waydatas": [ { "enemies": [], "spawnFrequency": 0.1 } ] })", "waydatas[0].spawnFrequency: 0.1 is outside"},
      {R"({ "waydatas": [ { "enemies": [], "spawnFrequency": -3 } ] })", "waydatas[0].spawnFrequency"},
      {R"({ "waydatas": [ { "enemies": [ { "enemyIndex": "Carrot", "quantity": 1 } ], "spawnFrequency": 1 } ] })",
       "waydatas[0].enemies[0].enemyIndex: no enemy kind Carrot"},
      {R"({ "waydatas": [ { "enemies": [ { "enemyIndex": 1.5, "quantity": 1 } ], "spawnFrequency": 1 } ] })",
       "waydatas[0].enemies[0].enemyIndex"},
      {R"({ "waydatas": [ { "enemies": [ { "quantity": 1 } ], "spawnFrequency": 1 } ] })",
       "waydatas[0].enemies[0].enemyIndex: missing"},
      {R"({ "waydatas": [] })", "waydatas: the wave table needs at least one row"},
      {R"({ })", "waydatas: missing"},
      {R"({ "waydatas": [ { "enemies": [], "spawnFrequency": 1 } ], "Wolf": "Prefabs/Enemies/Wolf" })",
       "GameControlAuthoring.Wolf: no template Prefabs/Enemies/Wolf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.authoring);
    WriteScene(c.authoring);
    ecs::World world("bake");
    try {
      ecs::SceneLoader::LoadScene(world, "Scenes/Chapter0");
      // Reached only when the load did not throw; the failure is recorded and the loop goes on
      // with the next case.
      ADD_FAILURE() << "loaded";
    } catch (const core::DataError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("Chapter0.json"), std::string::npos) << message;
      EXPECT_NE(message.find(c.where), std::string::npos) << message;
    }
    // A failed load must not leave a half-built scene behind.
    EXPECT_EQ(world.EntityCount(), 0u);
  }
}

}  // namespace
