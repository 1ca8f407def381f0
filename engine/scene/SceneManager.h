#pragma once
// Scenes are builder functions registered by build index and name. A load replaces the active
// scene at the end of the frame: objects not kept across loads are destroyed (with their
// disable and destroy steps), the new scene's objects are created, then the scene-loaded
// event names it. Loads run one after another in the order they were asked for; an
// asynchronous load that holds its activation holds the loads behind it too. A builder that
// throws core::DataError stops the program (the error leaves the frame loop); any other failure
// is logged and the game stays where it is.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Action.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace scene {

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
 public:
  static constexpr std::string_view PERSISTENT_SCENE_NAME = "DontDestroyOnLoad";

  static void Register(int buildIndex, std::string name, SceneBuilder builder);
  static int SceneCountInBuildSettings();

  // An unknown scene is logged and nothing changes.
  static void LoadScene(int buildIndex);
  static void LoadScene(std::string_view name);
  // Null (and logged) for an unknown scene.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

  static Scene& GetActiveScene();
  // The build index registered under `name`; -1 for none.
  static int BuildIndexOf(std::string_view name);
  // Where objects kept across loads live.
  static Scene& PersistentScene();
  static core::Action<const std::string&>& SceneLoaded();

  // Loads build index 0 at once; without one the game stays in an empty scene.
  static void LoadFirstScene();
  // Advances the queued loads; the frame loop calls this at the end of each frame.
  static void ProcessLoads();
  // Where a new root object goes: the scene a builder is filling, else the active scene.
  static Scene& CreationScene();
  // Forgets every scene, registration and listener (a new program run, a test).
  static void Reset();

 private:
  static void Enqueue(int buildIndex, std::shared_ptr<AsyncOperation> operation);
};

}  // namespace scene
