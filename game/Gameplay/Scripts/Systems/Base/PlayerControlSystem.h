#pragma once
// Turns the frame's movement input into the player's velocity and facing on every fixed step,
// before the physics step moves the body. It also runs the player's regeneration and damage
// window and, on the first step of a run, the one-time set-up. A dead player only stands.
#include "engine/ecs/System.h"

class PlayerControlSystem final : public ecs::System {
 public:
  void OnCreate() override;
  void OnUpdate() override;
};
