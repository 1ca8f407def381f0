#pragma once
// The caster with the blade ring: it moves and shoots exactly as the spiral caster does; its
// one-time set-up, which also makes the ring, belongs to Boss3System.
#include "Gameplay/Scripts/Components/Aspects/BossAspect.h"
#include "Gameplay/Scripts/Components/Boss3Properties.h"

class Boss3Aspect final : public BossAspect<Boss3Properties> {
 public:
  static constexpr float FIRST_WALK_TIME = 2.0f;

  using BossAspect::BossAspect;

  // One fixed step; `direction` is the unit vector toward the player.
  void Action(float3 direction, float deltaTime, ecs::CommandBuffer& ecb) { SpiralAction(direction, deltaTime, ecb); }
};
