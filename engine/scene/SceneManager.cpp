/*
 * Keeps the registered scene builders and a queue of loads, and swaps the active scene. LoadScene
 * and LoadSceneAsync check the target and queue a request; ProcessLoads later builds the scene
 * through Build and puts it in place through Activate. LoadFirstScene takes the same two steps
 * without the queue. While a builder runs, Runtime::building points at its scene, which is how
 * CreationScene sends new root objects there instead of to the scene still being played.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Runtime.h"

namespace scene {
namespace {

// The scene the game runs in before its first scene is loaded.
constexpr int NO_BUILD_INDEX = -1;

// Creates whichever of the two standing scenes is absent, so callers may dereference both
// afterwards. They are activated while still empty, so objects put in them run without waiting for
// a load.
void EnsureScenes(Runtime& runtime) {
  if (!runtime.active) {
    runtime.active = std::make_unique<Scene>("", NO_BUILD_INDEX);
    runtime.active->Activate();
  }
  if (!runtime.persistent) {
    runtime.persistent = std::make_unique<Scene>(std::string(SceneManager::PERSISTENT_SCENE_NAME), NO_BUILD_INDEX);
    runtime.persistent->Activate();
  }
}

// The result points into the scenes vector, so it must not be kept across a Register or Reset.
const Runtime::SceneEntry* EntryAt(int buildIndex) {
  const auto& scenes = TheRuntime().scenes;
  auto it = std::find_if(scenes.begin(), scenes.end(), [&](const auto& e) { return e.buildIndex == buildIndex; });
  return it == scenes.end() ? nullptr : &*it;
}

// Returns null when the builder fails with an ordinary exception; the partly filled scene is then
// destroyed on return. The building pointer is cleared on these exits too, or CreationScene would
// hand out a scene that no longer exists.
std::unique_ptr<Scene> Build(const Runtime::SceneEntry& entry) {
  Runtime& runtime = TheRuntime();
  auto scene = std::make_unique<Scene>(entry.name, entry.buildIndex);
  runtime.building = scene.get();
  try {
    entry.builder(*scene);
  } catch (const core::DataError&) {
    // Bad data stops the start; the game would otherwise run a scene with parts missing.
    runtime.building = nullptr;
    throw;
  } catch (const std::exception& e) {
    runtime.building = nullptr;
    core::Log::Error("Scene '{}' failed to build: {}", entry.name, e.what());
    return nullptr;
  }
  runtime.building = nullptr;
  return scene;
}

// Needs an active scene to replace, which is why its callers run EnsureScenes first. The old roots
// are marked and flushed while their scene is still the active one, so their disable and destroy
// steps run before the new scene's creation steps.
void Activate(std::unique_ptr<Scene> next, AsyncOperation* operation) {
  Runtime& runtime = TheRuntime();
  Scene& previous = *runtime.active;
  for (std::size_t i = 0; i < previous.RootCount(); ++i) Lifecycle::MarkForDestroy(previous.Root(i));
  Lifecycle::FlushDestroyed();
  runtime.active = std::move(next);
  runtime.active->Activate();
  // The operation is completed before the event goes out, so a listener that looks at it sees
  // isDone set. Synchronous loads pass null.
  if (operation) {
    operation->progress = 1.0f;
    operation->isDone = true;
  }
  runtime.sceneLoaded.Invoke(runtime.active->Name());
}

}  // namespace

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
  auto& scenes = TheRuntime().scenes;
  // A later registration replaces the earlier one with the same build index. Names are not checked
  // for duplicates: if indices 1 and 2 share a name, BuildIndexOf returns whichever was registered
  // first.
  std::erase_if(scenes, [&](const auto& e) { return e.buildIndex == buildIndex; });
  scenes.push_back({buildIndex, std::move(name), std::move(builder)});
}

int SceneManager::SceneCountInBuildSettings() { return static_cast<int>(TheRuntime().scenes.size()); }

int SceneManager::BuildIndexOf(std::string_view name) {
  for (const auto& e : TheRuntime().scenes) {
    if (e.name == name) return e.buildIndex;
  }
  return NO_BUILD_INDEX;
}

// The scene is not built here; that waits for ProcessLoads, so a component may ask for a load in
// the middle of its own update.
void SceneManager::Enqueue(int buildIndex, std::shared_ptr<AsyncOperation> operation) {
  TheRuntime().loads.push_back({buildIndex, std::move(operation), nullptr});
}

void SceneManager::LoadScene(int buildIndex) {
  if (!EntryAt(buildIndex)) {
    core::Log::Error("No scene with build index {} to load", buildIndex);
    return;
  }
  Enqueue(buildIndex, nullptr);
}

void SceneManager::LoadScene(std::string_view name) {
  const int index = BuildIndexOf(name);
  if (index == NO_BUILD_INDEX) {
    core::Log::Error("No scene named '{}' to load", name);
    return;
  }
  Enqueue(index, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  if (!EntryAt(buildIndex)) {
    core::Log::Error("No scene with build index {} to load", buildIndex);
    return nullptr;
  }
  auto operation = std::make_shared<AsyncOperation>();
  Enqueue(buildIndex, operation);
  return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  const int index = BuildIndexOf(name);
  if (index == NO_BUILD_INDEX) {
    core::Log::Error("No scene named '{}' to load", name);
    return nullptr;
  }
  return LoadSceneAsync(index);
}

Scene& SceneManager::GetActiveScene() {
  Runtime& runtime = TheRuntime();
  EnsureScenes(runtime);
  return *runtime.active;
}

Scene& SceneManager::PersistentScene() {
  Runtime& runtime = TheRuntime();
  EnsureScenes(runtime);
  return *runtime.persistent;
}

Scene& SceneManager::CreationScene() {
  Runtime& runtime = TheRuntime();
  return runtime.building ? *runtime.building : GetActiveScene();
}

core::Action<const std::string&>& SceneManager::SceneLoaded() { return TheRuntime().sceneLoaded; }

void SceneManager::LoadFirstScene() {
  EnsureScenes(TheRuntime());
  const Runtime::SceneEntry* first = EntryAt(0);
  if (!first) {
    core::Log::Warning("No scene at build index 0; the game runs an empty scene");
    return;
  }
  if (auto scene = Build(*first)) Activate(std::move(scene), nullptr);
}

void SceneManager::ProcessLoads() {
  Runtime& runtime = TheRuntime();
  EnsureScenes(runtime);
  while (!runtime.loads.empty()) {
    Runtime::LoadRequest& request = runtime.loads.front();
    if (!request.built) {
      // Looked up again because the registration may have changed since the request was queued. A
      // builder may itself queue a load: adding to the back of a deque leaves the reference to the
      // front request valid.
      const Runtime::SceneEntry* entry = EntryAt(request.buildIndex);
      request.built = entry ? Build(*entry) : nullptr;
      if (!request.built) {
        // The operation never completes; the game stays where it is.
        runtime.loads.pop_front();
        continue;
      }
      if (request.operation) request.operation->progress = AsyncOperation::LOADED_PROGRESS;
    }
    // A held request stays at the front with its scene built, so later frames skip the build and
    // just test the flag again. With A held and B queued behind it, B is not even built until A is
    // activated.
    if (request.operation && !request.operation->allowSceneActivation) return;
    // The request is taken off the queue before activation, because activation runs component code
    // and listeners that may queue more loads. Such loads are picked up by this same loop.
    Runtime::LoadRequest ready = std::move(request);
    runtime.loads.pop_front();
    Activate(std::move(ready.built), ready.operation.get());
  }
}

void SceneManager::Reset() {
  Runtime& runtime = TheRuntime();
  // Queued requests can own built scenes, so clearing them destroys those scenes as well.
  runtime.loads.clear();
  runtime.active.reset();
  runtime.persistent.reset();
  runtime.scenes.clear();
  runtime.sceneLoaded.Clear();
}

}  // namespace scene
