#pragma once
// The charging boss. Its cycle: walk 3 s toward the player -> stand 2 s with the warning aimed at
// the player -> one dash impulse toward the player -> slide 1 s -> one step standing -> walk.
// All timers start at 0, so its very first step is that standing step.
#include "Gameplay/Scripts/Components/Aspects/BossAspect.h"
#include "Gameplay/Scripts/Components/Boss1Properties.h"

class Boss1Aspect final : public BossAspect<Boss1Properties> {
 public:
  static constexpr float WIND_UP_TIME = 2.0f;
  static constexpr float DASH_IMPULSE = 1500.0f;
  static constexpr float SLIDE_TIME = 1.0f;

  using BossAspect::BossAspect;

  // Once per boss: locks its rotation.
  void InitEntity();
  // One fixed step; `direction` is the unit vector toward the player.
  void Action(float3 direction, float deltaTime, ecs::CommandBuffer& ecb);

  // The warning's rotation relative to the boss that makes its +Y point along `direction` in the
  // world, whichever way the boss faces.
  quaternion WarningRotation(float3 direction) const;

 private:
  void AimWarning(float3 direction, ecs::CommandBuffer& ecb) const;
};
