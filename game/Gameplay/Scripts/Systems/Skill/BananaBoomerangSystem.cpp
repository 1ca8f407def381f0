#include "Gameplay/Scripts/Systems/Skill/BananaBoomerangSystem.h"

#include "Gameplay/Scripts/Components/Aspects/PlayerAspect.h"
#include "Gameplay/Scripts/Systems/Skill/BananaBoomerangHit.h"
#include "Gameplay/Scripts/Systems/Skill/BananaBoomerangJob.h"
#include "engine/ecs/CommandBufferSystem.h"
#include "engine/ecs/ParallelForEach.h"
#include "engine/physics/RequirePhysicsStep.h"

void BananaBoomerangSystem::OnCreate() {
  _physics = &physics::RequirePhysicsStep(*this);
  RequireForUpdate<BananaBoomerangProperties>();
  SetEnabled(false);
  _boomerangs.emplace(World());
}

void BananaBoomerangSystem::OnUpdate() {
  ecs::World& world = World();
  const float3 playerPos = PlayerAspect::Find(world).Position();
  auto& endOfFrame = world.GetExistingSystem<ecs::EndSimulationCommandBufferSystem>();
  const BananaBoomerangJob job{DeltaTime(), playerPos, endOfFrame.CreateCommandBuffer().AsParallelWriter()};
  ecs::ParallelForEach(*_boomerangs, [&job](ecs::Entity e, int sortKey, ecs::LocalTransform& transform,
                                            BananaBoomerangProperties& boomerang) {
    job.Execute(BananaBoomerangAspect{e, &transform, &boomerang}, sortKey);
  });

  BananaBoomerangHit hit{{endOfFrame.CreateCommandBuffer()},
                         ecs::ComponentLookup<BananaBoomerangProperties>(world),
                         ecs::ComponentLookup<const EnemyTag>(world),
                         ecs::ComponentLookup<UnitProperties>(world),
                         ecs::ComponentLookup<const ecs::LocalTransform>(world)};
  hit.Execute(_physics->TriggerEvents());
}
