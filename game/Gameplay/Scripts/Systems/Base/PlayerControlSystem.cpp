/*
 * Each fixed step finds the player, stops it if dead, and otherwise updates its unit before
 * turning input into movement.
 */
#include "Gameplay/Scripts/Systems/Base/PlayerControlSystem.h"

#include "Gameplay/Scripts/Components/Aspects/PlayerAspect.h"
#include "engine/math/Math.h"

void PlayerControlSystem::OnCreate() {
  RequireForUpdate<PlayerProperties>();
  UpdateInGroup<ecs::FixedStepGroup>(ecs::Order::BeforePhysics);
}

void PlayerControlSystem::OnUpdate() {
  PlayerAspect player = PlayerAspect::Find(World());
  // Returns before HealthRenge, so a dead player gets no regeneration.
  if (player.unit->IsDead()) {
    player.Run(float3(0.0f));
    return;
  }
  const float dt = DeltaTime();
  player.InitEntity();
  player.unit->HealthRenge(dt);
  player.unit->ResetContinuousDamage(dt);

  // Without an input component the input counts as zero, giving "Idle" and no direction.
  const float2 input = player.input != nullptr ? player.input->Value : float2(0.0f);
  if (player.animation != nullptr) {
    player.animation->ChangeAnimation(input.x != 0.0f || input.y != 0.0f ? "Run" : "Idle");
  }
  // Only the direction counts: a half-pushed stick runs at full speed.
  player.Run(math::SafeNormalize(float3(input, 0.0f)));
}
