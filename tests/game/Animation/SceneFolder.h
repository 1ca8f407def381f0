#pragma once
// A throw-away data folder with one scene, "Scenes/Field", for baking tests. The scene loader
// reads from it while it lives; the bakers and the main sprite registry are cleared afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/DataReader.h"
#include "engine/ecs/Baker.h"
#include "engine/ecs/SceneLoader.h"
#include "engine/render/SpriteRegistry.h"

class SceneFolder {
 public:
  SceneFolder()
      : _folder(std::filesystem::temp_directory_path() /
                ("animation_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    std::filesystem::create_directories(_folder / "Scenes");
    ecs::SceneLoader::SetDataFolder(_folder);
  }
  ~SceneFolder() { std::filesystem::remove_all(_folder); }
  SceneFolder(const SceneFolder&) = delete;
  SceneFolder& operator=(const SceneFolder&) = delete;

  // `objects` is the text of the scene's object list.
  void Load(ecs::World& world, const std::string& objects) {
    std::ofstream(_folder / "Scenes/Field.json") << R"({ "objects": [ )" + objects + " ] }";
    ecs::SceneLoader::LoadScene(world, "Scenes/Field");
  }
  // The load's error, or "" when it loaded.
  std::string LoadError(ecs::World& world, const std::string& objects) {
    try {
      Load(world, objects);
    } catch (const core::DataError& e) {
      return e.what();
    }
    return "";
  }

 private:
  std::filesystem::path _folder;
};
