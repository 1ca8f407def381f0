#pragma once
// The scene layer's state in one place, so it can be reset whole and is torn down in a known
// order. Internal to engine/scene.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace scene {

struct Runtime {
  Runtime() = default;
  // The scene layer reset (the scenes and templates first, while what their components unregister
  // from is still here), and its listening to the platform ended.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  struct DelayedDestroy {
    std::shared_ptr<ObjectHandle> target;
    float remaining;
  };
  struct SceneEntry {
    int buildIndex;
    std::string name;
    SceneBuilder builder;
  };
  struct LoadRequest {
    int buildIndex;
    std::shared_ptr<AsyncOperation> operation;
    std::unique_ptr<Scene> built;
  };

  // Components and the queues that name them.
  std::vector<Component*> components;
  bool componentsHaveHoles = false;
  std::vector<std::shared_ptr<ObjectHandle>> pendingStart;
  std::vector<std::shared_ptr<ObjectHandle>> destroyQueue;
  std::vector<DelayedDestroy> delayedDestroys;

  // Start-up.
  std::vector<std::function<void()>> beforeFirstScene;
  bool beforeFirstSceneRan = false;
  core::Action<bool>::Token pauseToken = 0;
  core::Action<>::Token quitToken = 0;

  // Scenes.
  std::vector<SceneEntry> scenes;
  std::deque<LoadRequest> loads;
  Scene* building = nullptr;
  core::Action<const std::string&> sceneLoaded;

  // Templates: declared after the registry they unregister from.
  std::map<std::string, TemplateBuilder, std::less<>> templateBuilders;
  std::map<std::string, std::unique_ptr<GameObject>, std::less<>> templates;
  std::unique_ptr<Scene> persistent;
  std::unique_ptr<Scene> active;
};

// The current context's. It stays reachable while it goes, for the components going with it.
Runtime& TheRuntime();

}  // namespace scene
