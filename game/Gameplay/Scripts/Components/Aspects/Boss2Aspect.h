#pragma once
// The spiral caster. Its cycle: walk 2 s after it appears -> 20 shots, one every 0.1 s of standing
// (no wait before its very first) -> walk 3 s -> wait 0.1 s -> 20 shots -> ...
#include "Gameplay/Scripts/Components/Aspects/BossAspect.h"
#include "Gameplay/Scripts/Components/Boss2Properties.h"

class Boss2Aspect final : public BossAspect<Boss2Properties> {
 public:
  static constexpr float FIRST_WALK_TIME = 2.0f;

  using BossAspect::BossAspect;

  // Once per boss: locks its rotation and starts its first walk.
  void InitEntity();
  // One fixed step; `direction` is the unit vector toward the player.
  void Action(float3 direction, float deltaTime, ecs::CommandBuffer& ecb) { SpiralAction(direction, deltaTime, ecb); }
};
