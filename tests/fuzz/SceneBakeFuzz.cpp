// Any text as an entity scene, baked with the game's bakers and the shipped templates.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "GameSetup.h"
#include "engine/core/DataReader.h"
#include "engine/ecs/SceneLoader.h"
#include "engine/ecs/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Runs once, registering the game world and data folder before the first load. The process id in
  // the name keeps parallel fuzzers off each other's file.
  static const std::string scene = [] {
    RegisterGameWorld();
    ecs::SceneLoader::SetDataFolder(HH_DATA_DIR);
    return (std::filesystem::temp_directory_path() / ("fuzz_scene_" + std::to_string(getpid()) + ".json")).string();
  }();
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // LoadScene opens the file.
  std::ofstream(scene, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  ecs::World world("Fuzz World");
  try {
    ecs::SceneLoader::LoadScene(world, scene);
  } catch (const core::DataError&) {
  }
  return 0;
}
