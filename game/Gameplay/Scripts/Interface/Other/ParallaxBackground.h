#pragma once
// A background tile that keeps itself under the run world's camera: on each fixed step it jumps
// by whole tile lengths (at most one per axis) once the camera has gone a tile length past it.
// Without a world or a camera in it the tile stays put.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class ParallaxBackground final : public scene::Component {
 public:
  float2 length{0.0f};
  float2 startPos{0.0f};

  void Start() override;
  void FixedUpdate() override;
};
