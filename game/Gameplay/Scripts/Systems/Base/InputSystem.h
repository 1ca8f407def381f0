#pragma once
// Reads the movement action once per frame, before the simulation group, so every fixed step of
// the frame sees the same input. Runs only while the player (its InputValue) exists.
#include <memory>

#include "Others/Input/Controls.h"
#include "engine/ecs/System.h"

class InputSystem final : public ecs::System {
 public:
  void OnCreate() override;
  void OnStartRunning() override;
  void OnStopRunning() override;
  void OnUpdate() override;

  std::unique_ptr<Controls> inputActions;
};
