#pragma once
// A fresh frame loop with the scene layer attached, and a component that writes down every
// step it gets.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Context.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneLoop.h"
#include "engine/scene/SceneObjects.h"

namespace scenetest {

using Log = std::vector<std::string>;

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.emplace(core::FrameClock::Fixed);
    scene::SceneLoop::Attach(*app);
  }
  void TearDown() override {
    app.reset();
    // The scene objects write to this fixture as they go: what the test made goes before it.
    core::Context::Current().DropMadeSince(0);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app->RunFrame();
  }
  // Everything logged from here on.
  Log Since(std::size_t mark) const { return Log(log.begin() + static_cast<std::ptrdiff_t>(mark), log.end()); }

  std::optional<core::Application> app;
  Log log;
};

// Logs "<tag>.<Step>"; destroys itself (or its object) in the step named by `destroyIn`.
class Recorder : public scene::Component {
 public:
  Recorder(Log& log, std::string tag, std::string destroyIn = "", bool destroyObject = false)
      : _log(&log), _tag(std::move(tag)), _destroyIn(std::move(destroyIn)), _destroyObject(destroyObject) {}

  void Awake() override { Step("Awake"); }
  void OnEnable() override { Step("OnEnable"); }
  void Start() override { Step("Start"); }
  void FixedUpdate() override { Step("FixedUpdate"); }
  void Update() override { Step("Update"); }
  void LateUpdate() override { Step("LateUpdate"); }
  void OnDisable() override { Step("OnDisable"); }
  void OnDestroy() override { Step("OnDestroy"); }

 private:
  void Step(const char* step) {
    _log->push_back(_tag + "." + step);
    if (_destroyIn != step) return;
    if (_destroyObject) {
      scene::Destroy(GetGameObject());
    } else {
      scene::Destroy(*this);
    }
  }

  Log* _log;
  std::string _tag;
  std::string _destroyIn;
  bool _destroyObject;
};

}  // namespace scenetest
