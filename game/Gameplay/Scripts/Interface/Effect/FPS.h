#pragma once
// A frame-rate read-out for debugging, drawn over everything.
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"

class FPS final : public scene::Component {
 public:
  render::TextStyle style;

  FPS() = default;
  explicit FPS(render::Renderer* renderer) : _renderer(renderer) {}
  FPS(const FPS&) = delete;

  // (int)(1 / smoothed frame time); 0 before any frame has taken time.
  static int FramesPerSecond();

 protected:
  void Awake() override;
  void Start() override;
  void OnGUI() override;

 private:
  render::Renderer* _renderer = nullptr;
};
