/*
 * Queues one rocket per shot, placed relative to its target; the holder's own position is ignored.
 * A target at (2, 1, 0) gives a start at (11, 26, 0), and the target is stored for the flight.
 */
#include "Gameplay/Scripts/Systems/Skill/CornRocketHolderSystem.h"

#include "Gameplay/Scripts/Components/CornRocketProperties.h"

void CornRocketHolderSystem::Spawn(const CornRocketHolderProperties& holder, float3, float3 target,
                                   float playerDamage, ecs::CommandBuffer& ecb) const {
  const ecs::Entity rocket = ecb.Instantiate(holder.cornPrefab);
  ecb.SetComponent(rocket, ecs::LocalTransform{target + START_OFFSET, math::RotateZ(START_TURN), 1.0f});
  ecb.SetComponent(rocket, CornRocketProperties{holder.damage * playerDamage, holder.explosionRange,
                                                holder.explosionEffect, target});
}
