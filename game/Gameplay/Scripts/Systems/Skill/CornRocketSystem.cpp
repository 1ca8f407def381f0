/*
 * Moves each rocket, then tests its distance, so one that comes within range bursts in the same
 * update. One Blast serves all rockets of the update.
 */
#include "Gameplay/Scripts/Systems/Skill/CornRocketSystem.h"

#include "Gameplay/Scripts/Systems/Skill/Blast.h"

void CornRocketSystem::OnUpdate() {
  ecs::CommandBuffer ecb = EndOfFrame();
  Blast blast = Blast::Of(World(), Physics().Simulation());
  const float dt = DeltaTime();
  Projectiles().ForEach([&](ecs::Entity e, ecs::LocalTransform& transform, CornRocketProperties& properties) {
    CornRocketAspect rocket{e, &transform, &properties};
    rocket.Move(dt);
    // A distance of exactly 0.2 already bursts.
    if (rocket.DistanceToTarget() > BURST_DISTANCE) return;
    blast.Explode(transform.position, properties.explosionRange, properties.damage, properties.explosionEffect, ecb);
    ecb.DestroyEntity(e);
  });
}
