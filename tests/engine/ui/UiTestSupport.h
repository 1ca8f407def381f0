#pragma once
// A fresh scene loop with helpers that build UI trees the way scene builders do.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Context.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace uitest {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.emplace(core::FrameClock::Fixed);
    scene::SceneLoop::Attach(*app);
  }
  void TearDown() override {
    app.reset();
    // The scene objects may reach this fixture as they go: what the test made goes before it.
    core::Context::Current().DropMadeSince(0);
  }

  // A 540x960 overlay canvas matching the width.
  static ui::Canvas& MakeCanvas(const std::string& name = "Canvas") {
    scene::GameObject& object = scene::GameObject::Create(name);
    object.AddComponent<ui::RectTransform>();
    object.AddComponent<ui::CanvasScaler>();
    return object.AddComponent<ui::Canvas>();
  }

  static ui::RectTransform& Rect(scene::GameObject& parent, const std::string& name, float2 position, float2 size) {
    scene::GameObject& object = parent.CreateChild(name);
    ui::RectTransform& rect = object.AddComponent<ui::RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
  }

  // A button with an image, counting its clicks.
  static ui::Button& MakeButton(scene::GameObject& parent, const std::string& name, float2 position, float2 size,
                                int& clicks) {
    scene::GameObject& object = Rect(parent, name, position, size).GetGameObject();
    object.AddComponent<ui::Image>();
    ui::Button& button = object.AddComponent<ui::Button>();
    button.onClick.Subscribe([&clicks] { ++clicks; });
    return button;
  }

  void Layout(float2 screen = {540.0f, 960.0f}) { layout.Run(screen, camera); }

  void Click(float2 at) {
    Layout();
    const ui::PointerEvent events[] = {{1, at, ui::PointerPhase::Down}, {1, at, ui::PointerPhase::Up}};
    events_.Process(layout, events, {});
  }

  std::optional<core::Application> app;
  render::Camera camera;
  ui::UiLayout layout;
  ui::EventSystem events_;
};

// The screen rectangle (min, max corners, y down) a rect covers after layout.
inline std::pair<float2, float2> ScreenBox(const ui::RectTransform& rect) {
  const float2 a = rect.LocalToScreen().Apply(rect.RectMin());
  const float2 b = rect.LocalToScreen().Apply(rect.RectMax());
  return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace uitest
