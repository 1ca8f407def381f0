/*
 * Runs a small chapter the way the game builds one: scene and prefab files on disk, bakers that
 * turn them into components, and systems created from the registry instead of being added by hand.
 * Systems and bakers are registered and the data folder is set before the world is created and the
 * scene loaded, because both steps draw on them. Two updates are then enough to see the starting
 * orbs and the first burst.
 */
#include "Gameplay/Scripts/Systems/Base/RegisterRunControl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Gameplay/Scripts/Authoring/PlayerAuthoring.h"
#include "Gameplay/Scripts/Components/CountExpInMap.h"
#include "Gameplay/Scripts/Systems/Base/GameControlSystem.h"
#include "Gameplay/Scripts/Systems/Base/ItemAndExpSystem.h"
#include "Gameplay/Scripts/Tags/EXPTag.h"
#include "Gameplay/Scripts/Tags/EnemyBuffTag.h"
#include "engine/ecs/Baker.h"
#include "engine/ecs/SceneLoader.h"
#include "engine/ecs/SystemRegistry.h"

namespace {

// A baked chapter plays its first frames: the starting orbs and the first burst appear.
TEST(RegisterRunControlTest, ABakedChapterStartsItsRun) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "run_control_chapter";
  std::filesystem::create_directories(folder / "Scenes");
  std::filesystem::create_directories(folder / "Prefabs");
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // loader opens it.
  std::ofstream(folder / "Prefabs/Orb.json") << R"({ "name": "Orb" })";
  std::ofstream(folder / "Prefabs/Potato.json") << R"({ "name": "Potato", "EnemyMark": {} })";
  std::ofstream(folder / "Scenes/Chapter0.json") << R"({ "objects": [
      { "name": "Player", "position": [1, 1, 0], "PlayerAuthoring": { "maxHealth": 100, "movementSpeed": 5 } },
      { "name": "GameControl", "position": [1, 1, 0], "GameControlAuthoring": {
          "waydatas": [ { "enemies": [ { "enemyIndex": "Potato", "quantity": 6 } ], "spawnFrequency": 2.0 } ],
          "expGameObject": "Prefabs/Orb", "Potato": "Prefabs/Potato" } } ] })";

  // The enemy's own baker stands in here: the template carries its chapter buff.
  struct EnemyMark {
    // The prefab gives EnemyMark an empty object, so there is nothing to read.
    static EnemyMark Read(const core::DataReader&) { return {}; }
  };
  struct EnemyMarkBaker final : ecs::Baker<EnemyMark> {
    void Bake(const EnemyMark&, ecs::BakeContext& context) const override { context.AddComponent(EnemyBuffTag{}); }
  };

  RegisterRunControl();
  ecs::BakerRegistry::Instance().Add<PlayerBaker>("PlayerAuthoring");
  ecs::BakerRegistry::Instance().Add<EnemyMarkBaker>("EnemyMark");
  ecs::SceneLoader::SetDataFolder(folder);
  {
    // The inner block destroys the world before the folder is removed.
    std::unique_ptr<ecs::World> world = ecs::SystemRegistry::Instance().CreateWorld("chapter");
    EXPECT_NE(world->TryGetExistingSystem<GameControlSystem>(), nullptr);
    EXPECT_NE(world->TryGetExistingSystem<ItemAndExpSystem>(), nullptr);

    ecs::SceneLoader::LoadScene(*world, "Scenes/Chapter0");
    world->Update(1.0f / 60.0f);
    // What the first update queues appears when the second plays it back. The row's interval is 2
    // seconds, so this short second frame adds no further burst and the count stays at 6.
    world->Update(1.0f / 60.0f);
    EXPECT_EQ(world->Query<EXPTag>().Count(), 10u);
    EXPECT_EQ(world->Query<CountExpInMap>().Singleton<CountExpInMap>().expCount, 10);
    EXPECT_EQ(world->Query<EnemyBuffTag>().Count(), 6u);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
