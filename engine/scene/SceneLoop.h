#pragma once
// Drives scene objects from the Application's frame: Start, FixedUpdate and Update in the
// scene step, LateUpdate in the late step, delayed destroys, removal of destroyed objects and
// scene loads at the end of the frame; the application's pause and quit notices reach every
// running component. Start-up runs the before-first-scene hooks once, then loads build index 0.
#include <functional>

#include "engine/core/Application.h"

namespace scene {

class SceneLoop {
 public:
  static void Attach(core::Application& app);
  // Runs once, before the first scene loads, in registration order.
  static void RegisterBeforeFirstScene(std::function<void()> hook);

  static void Startup();
  static void Update();
  static void LateUpdate();
  // Immediate-mode drawing hooks (OnGUI); the renderer calls this while it draws.
  static void GUI();
  static void EndFrame();

  // Forgets every scene object, scene, template, hook and listener (a test, a new run).
  static void Reset();
};

}  // namespace scene
