/*
 * Turns one throw of the volley into a boomerang entity, queued in the caller's buffer with its
 * start position and flight record.
 */
#include "Gameplay/Scripts/Systems/Skill/BananaBoomerangHolderSystem.h"

#include "Gameplay/Scripts/Components/BananaBoomerangProperties.h"
#include "Gameplay/Scripts/Interface/RunFeedback.h"

void BananaBoomerangHolderSystem::OnLastShot() {
  RunFeedback::PlayBoomerangSound();
}

// Damage is fixed at the throw, so later player upgrades miss boomerangs in flight. From (1, 2) to
// (4, 6) the direction is (0.6, 0.8).
void BananaBoomerangHolderSystem::Spawn(const BananaBoomerangHolderProperties& holder, float3 from, float3 target,
                                        float playerDamage, ecs::CommandBuffer& ecb) const {
  const ecs::Entity boomerang = ecb.Instantiate(holder.bananaPrefab);
  ecb.SetComponent(boomerang, ecs::LocalTransform::FromPosition(from));
  ecb.SetComponent(boomerang, BananaBoomerangProperties{holder.damage * playerDamage, OUTWARD_TIME, holder.flySpeed,
                                                        math::SafeNormalize(target - from)});
}
