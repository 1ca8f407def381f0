#pragma once
// The kunai holder, once per frame on the main thread while it exists: it turns toward the
// movement input at 500 degrees a second (keeping its heading without input) and, once a second
// plus one frame, plays the kunai sound and throws a fan of `projectile` kunai over 90 degrees
// around its heading. Kunai go into the begin-simulation buffer. Created switched off: the first
// kunai pick switches it on.
#include "engine/ecs/System.h"

class LeafKunaiHolderSystem final : public ecs::System {
 public:
  static constexpr float FAN_PERIOD = 1.0f;  // seconds
  static constexpr float FAN_WIDTH = 90.0f;  // degrees
  static constexpr float LIFE_TIME = 1.0f;   // seconds of flight
  static constexpr float SPEED = 15.0f;      // world units per second

  void OnCreate() override;
  void OnUpdate() override;
};
