#pragma once
// Scenes of baked entities. A scene name is a path under the data folder without ".json"
// ("Scenes/Chapter0"), or the path of a scene file ending in ".json"; the file holds { "objects": [ ... ] }, each object a name, an optional
// position [x, y, z], rotation [x, y, z, w], scale, active flag and children, plus one key
// per authoring component, baked by the baker registered under that key.
//
// LoadSceneAsync reads the file on a worker thread and bakes it at the start of the world's
// next update (waiting for the read if it is not done), so a run loads on the same frame
// whatever the disk speed. A failed load logs the file and field, keeps nothing it made and
// leaves the scene entity marked failed.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/DataReader.h"
#include "engine/ecs/System.h"
#include "engine/ecs/World.h"

namespace ecs {

struct SceneState {
  std::string name;
  bool loaded = false;
  bool failed = false;
  std::string error;
};

class SceneLoader {
 public:
  // Looks at a scene document before it is baked and throws core::DataError to refuse it.
  using SceneCheck = std::function<void(const core::DataReader& document)>;

  static void SetDataFolder(std::filesystem::path folder);
  static const std::filesystem::path& DataFolder();

  // Every later load runs the check; adding one under a name already used replaces it.
  static void AddSceneCheck(const std::string& name, SceneCheck check);
  static void ClearSceneChecks();

  // Loads at once; throws core::DataError naming the file and field. Returns the scene entity.
  static Entity LoadScene(World& world, const std::string& name);
  // Returns the scene entity at once; the scene is there after the world's next update.
  static Entity LoadSceneAsync(World& world, const std::string& name);
  static bool IsSceneLoaded(World& world, Entity scene);
  // Throws core::DataError with the message of a failed load, if there was one: a run without
  // its scene would play an empty world.
  static void ThrowIfAnyFailed(World& world);
  // The file a scene name stands for.
  static std::filesystem::path SceneFile(const std::string& name);
};

// Bakes requested scenes at the start of the initialization group; added by LoadSceneAsync.
class SceneLoadingSystem final : public System {
 public:
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace ecs
