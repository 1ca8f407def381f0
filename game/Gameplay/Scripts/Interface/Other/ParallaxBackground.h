#pragma once
// A background tile that keeps itself under the camera: on each fixed step it jumps by whole
// tile lengths (at most one per axis) once the camera has gone a tile length past it.
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

class ParallaxBackground final : public scene::Component {
 public:
  float2 length{0.0f};
  float2 startPos{0.0f};
  // The camera things are drawn through; none when nothing draws (then the tile stays put).
  const render::Camera* cam = nullptr;

  ParallaxBackground() = default;
  explicit ParallaxBackground(const render::Camera* camera) : cam(camera) {}

  void Start() override;
  void FixedUpdate() override;
};
