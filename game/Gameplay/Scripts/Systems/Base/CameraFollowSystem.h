#pragma once
// Eases the main camera toward a point just below the player and back along -Z, one eighth of
// the remaining distance per fixed step, after the physics step has moved the player. The camera
// is the world's: only its position is written here, and the host copies it into the renderer
// before drawing.
#include "engine/ecs/System.h"
#include "engine/math/Math.h"

class CameraFollowSystem final : public ecs::System {
 public:
  static constexpr float3 OFFSET{0.0f, -1.0f, -10.0f};
  static constexpr float EASING = 0.125f;

  void OnCreate() override;
  void OnUpdate() override;
};
