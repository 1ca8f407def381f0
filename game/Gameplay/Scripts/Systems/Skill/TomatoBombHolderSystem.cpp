/*
 * Records one new tomato with its place, damage and flight into the given command buffer.
 */
#include "Gameplay/Scripts/Systems/Skill/TomatoBombHolderSystem.h"

#include "Gameplay/Scripts/Components/TomatoBombProperties.h"

void TomatoBombHolderSystem::Spawn(const TomatoBombHolderProperties& holder, float3 from, float3 target,
                                   float playerDamage, ecs::CommandBuffer& ecb) const {
  const ecs::Entity tomato = ecb.Instantiate(holder.tomatoPrefab);
  ecb.SetComponent(tomato, ecs::LocalTransform::FromPosition(from));
  // Normalising keeps only the direction, so a target 2 or 8 units away gives the same flight.
  ecb.SetComponent(tomato, TomatoBombProperties{holder.damage * playerDamage, LIFE_TIME, holder.explosionRange, SPEED,
                                                holder.explosionEffect, math::SafeNormalize(target - from)});
}
