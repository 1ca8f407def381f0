/*
 * Turns scene files into entities, either at once or through a background read. Both routes share
 * ReadScene and Bake; the asynchronous one parks the read's future on the scene entity, and
 * SceneLoadingSystem later bakes the result on the thread that updates the world. Progress and
 * errors are left in SceneState, where callers poll them. The data folder and the checks belong to
 * the current context.
 */
#include "engine/ecs/SceneLoader.h"

#include <future>
#include <map>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/DataReader.h"
#include "engine/core/Log.h"
#include "engine/ecs/BakeContext.h"
#include "engine/ecs/Query.h"

namespace ecs {

namespace {

// A scene whose file is being read.
struct PendingScene {
  // Comes from std::async, so destroying the last copy waits for the read to end.
  std::shared_future<core::DataReader> document;
};

// Read on the main thread only: the loading thread is handed the file's whole path.
struct Loading {
  std::filesystem::path folder = "data";
  std::map<std::string, SceneLoader::SceneCheck> checks;
};

std::filesystem::path& Folder() { return core::Context::Current().Get<Loading>().folder; }

std::map<std::string, SceneLoader::SceneCheck>& Checks() { return core::Context::Current().Get<Loading>().checks; }

// Runs on the loading thread too: whatever goes wrong reaches the main thread as a data error
// naming the file.
core::DataReader ReadScene(const std::filesystem::path& file) {
  try {
    return core::DataReader::FromFile(file);
  } catch (const core::DataError&) {
    throw;
  } catch (const std::exception& e) {
    throw core::DataError(file.string() + ": cannot be loaded: " + e.what());
  }
}

void Bake(World& world, const core::DataReader& document) {
  // The checks run in name order and before the context exists, so one that throws leaves nothing
  // to roll back.
  for (const auto& [name, check] : Checks()) check(document);
  BakeContext context(world, Folder());
  try {
    for (const core::DataReader& object : document["objects"].Elements()) context.BakeObject(object);
  } catch (const core::DataError&) {
    context.RollBack();
    throw;
  } catch (const std::exception& e) {
    // Whatever else a baker meets is still this file's fault as far as the player can tell.
    context.RollBack();
    throw core::DataError(document.File() + ": cannot be baked: " + e.what());
  } catch (...) {
    context.RollBack();
    throw;
  }
}

}  // namespace

void SceneLoader::SetDataFolder(std::filesystem::path folder) { Folder() = std::move(folder); }

const std::filesystem::path& SceneLoader::DataFolder() { return Folder(); }

std::filesystem::path SceneLoader::SceneFile(const std::string& name) {
  // With the default folder, "cave" becomes data/cave.json, while "maps/cave.json" is used as it
  // stands, without the folder.
  if (name.ends_with(".json")) return name;
  return Folder() / (name + ".json");
}

void SceneLoader::AddSceneCheck(const std::string& name, SceneCheck check) { Checks()[name] = std::move(check); }

void SceneLoader::ClearSceneChecks() { Checks().clear(); }

Entity SceneLoader::LoadScene(World& world, const std::string& name) {
  // Baking comes first, so a load that throws creates no scene entity.
  Bake(world, ReadScene(SceneFile(name)));
  const Entity scene = world.CreateEntity();
  (void)world.AddComponent(scene, SceneState{name, true, false, ""});  // a new entity
  return scene;
}

Entity SceneLoader::LoadSceneAsync(World& world, const std::string& name) {
  if (world.TryGetExistingSystem<SceneLoadingSystem>() == nullptr) world.AddSystem<SceneLoadingSystem>();
  const Entity scene = world.CreateEntity();
  // A new entity: both adds succeed.
  (void)world.AddComponent(scene, SceneState{name, false, false, ""});
  (void)world.AddComponent(scene, PendingScene{std::async(std::launch::async, ReadScene, SceneFile(name)).share()});
  return scene;
}

void SceneLoader::ThrowIfAnyFailed(World& world) {
  world.Query<SceneState>().ForEach([](const SceneState& state) {
    if (state.failed) throw core::DataError(state.error);
  });
}

bool SceneLoader::IsSceneLoaded(World& world, Entity scene) {
  const SceneState* state = world.TryGetComponent<SceneState>(scene);
  // False also for a scene that failed or an entity without a SceneState.
  return state != nullptr && state->loaded;
}

void SceneLoadingSystem::OnCreate() {
  UpdateInGroup<InitializationGroup>();
  OrderFirst();
  RequireForUpdate<PendingScene>();
}

void SceneLoadingSystem::OnUpdate() {
  // A list of its own, since the loop removes the component that the query walks.
  const std::vector<Entity> scenes = World().Query<PendingScene>().ToEntities();
  for (const Entity scene : scenes) {
    // A copy of the future, which must outlive the component removed next. With that component
    // gone before the bake, a failing scene is not tried again on the next update.
    const std::shared_future<core::DataReader> document = World().GetComponent<PendingScene>(scene).document;
    (void)World().RemoveComponent<PendingScene>(scene);  // there: queried above
    try {
      // get() blocks until the file is read and rethrows what ReadScene threw, so read and bake
      // errors end in the same handler.
      Bake(World(), document.get());
      World().GetComponent<SceneState>(scene).loaded = true;
    } catch (const core::DataError& e) {
      SceneState& state = World().GetComponent<SceneState>(scene);
      state.failed = true;
      state.error = e.what();
      core::Log::Error("scene {} failed to load: {}", state.name, e.what());
    }
  }
}

}  // namespace ecs
