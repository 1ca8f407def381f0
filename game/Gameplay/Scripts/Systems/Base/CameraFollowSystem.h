#pragma once
// Eases the main camera toward a point just below the player and back along -Z, one eighth of
// the remaining distance per fixed step, after the physics step has moved the player. Only the
// camera's position is written.
#include "engine/ecs/System.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"

class CameraFollowSystem final : public ecs::System {
 public:
  static constexpr float3 OFFSET{0.0f, -1.0f, -10.0f};
  static constexpr float EASING = 0.125f;

  // Takes the running host's main camera; with no host there is no camera to move.
  void OnCreate() override;
  void OnUpdate() override;

  render::Camera* Camera() const { return _camera; }
  void SetCamera(render::Camera* camera) { _camera = camera; }

 private:
  render::Camera* _camera = nullptr;
};
