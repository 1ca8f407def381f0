/*
 * Connects the application's start-up, frame steps and notices to Lifecycle and SceneManager,
 * which share the current context's Runtime. Attach wires the callbacks, Startup loads the first
 * scene, and frames then pass through Update, LateUpdate and EndFrame. Reset empties the scene
 * state but does not remove the steps added to the application.
 */
#include "engine/scene/SceneLoop.h"

#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace scene {
namespace {

void StopListening(Runtime& runtime) {
  core::Platform::PauseChanged().Unsubscribe(runtime.pauseToken);
  core::Platform::Quitting().Unsubscribe(runtime.quitToken);
  runtime.pauseToken = 0;
  runtime.quitToken = 0;
}

}  // namespace

void SceneLoop::Attach(core::Application& app) {
  Runtime& runtime = TheRuntime();
  // Dropping earlier subscriptions first keeps a second Attach from reporting each pause or quit
  // twice.
  StopListening(runtime);
  runtime.pauseToken = core::Platform::PauseChanged().Subscribe([](bool paused) { Lifecycle::NotifyPause(paused); });
  runtime.quitToken = core::Platform::Quitting().Subscribe([] { Lifecycle::NotifyQuit(); });
  app.OnStartup(&SceneLoop::Startup);
  app.AddStep(core::FrameStep::SceneUpdate, &SceneLoop::Update);
  app.AddStep(core::FrameStep::SceneLateUpdate, &SceneLoop::LateUpdate);
  app.AddStep(core::FrameStep::FrameEnd, &SceneLoop::EndFrame);
}

void SceneLoop::RegisterBeforeFirstScene(std::function<void()> hook) {
  TheRuntime().beforeFirstScene.push_back(std::move(hook));
}

void SceneLoop::Startup() {
  Runtime& runtime = TheRuntime();
  if (runtime.beforeFirstSceneRan) return;
  // Set before the hooks run, so a hook that calls Startup gets an immediate return.
  runtime.beforeFirstSceneRan = true;
  for (std::size_t i = 0; i < runtime.beforeFirstScene.size(); ++i) runtime.beforeFirstScene[i]();
  SceneManager::LoadFirstScene();
}

void SceneLoop::Update() {
  Lifecycle::RunStart();
  for (int step = 0; step < core::Time::FixedStepsThisFrame(); ++step) Lifecycle::RunFixedUpdate();
  Lifecycle::RunUpdate();
}

void SceneLoop::LateUpdate() { Lifecycle::RunLateUpdate(); }

void SceneLoop::GUI() { Lifecycle::RunGUI(); }

void SceneLoop::EndFrame() {
  // Delays are ticked before the flush, so an object whose time runs out this frame is also
  // removed this frame. Loads follow once those removals are done.
  Lifecycle::TickDelayedDestroys();
  Lifecycle::FlushDestroyed();
  SceneManager::ProcessLoads();
  Lifecycle::Compact();
}

void SceneLoop::Reset() {
  Runtime& runtime = TheRuntime();
  StopListening(runtime);
  // Scenes and templates go first because their components still unregister from the Runtime;
  // Compact runs last, after they have left.
  SceneManager::Reset();
  runtime.templates.clear();
  runtime.templateBuilders.clear();
  runtime.beforeFirstScene.clear();
  runtime.beforeFirstSceneRan = false;
  runtime.pendingStart.clear();
  runtime.destroyQueue.clear();
  runtime.delayedDestroys.clear();
  Lifecycle::Compact();
}

}  // namespace scene
