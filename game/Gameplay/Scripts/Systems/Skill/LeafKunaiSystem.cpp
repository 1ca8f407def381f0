#include "Gameplay/Scripts/Systems/Skill/LeafKunaiSystem.h"

#include "Gameplay/Scripts/Systems/Skill/LeafKunaiHit.h"
#include "Gameplay/Scripts/Systems/Skill/FlightJob.h"
#include "engine/ecs/CommandBufferSystem.h"
#include "engine/ecs/ParallelForEach.h"
#include "engine/physics/RequirePhysicsStep.h"

void LeafKunaiSystem::OnCreate() {
  _physics = &physics::RequirePhysicsStep(*this);
  RequireForUpdate<LeafKunaiProperties>();
  SetEnabled(false);
  _leafs.emplace(World());
}

void LeafKunaiSystem::OnUpdate() {
  ecs::World& world = World();
  auto& endOfFrame = world.GetExistingSystem<ecs::EndSimulationCommandBufferSystem>();
  const LeafKunaiJob job{DeltaTime(), endOfFrame.CreateCommandBuffer().AsParallelWriter()};
  ecs::ParallelForEach(*_leafs, [&job](ecs::Entity e, int sortKey, ecs::LocalTransform& transform,
                                       LeafKunaiProperties& kunai) {
    job.Execute(LeafKunaiAspect{e, &transform, &kunai}, sortKey);
  });

  LeafKunaiHit hit{ecs::ComponentLookup<LeafKunaiProperties>(world), ecs::ComponentLookup<const EnemyTag>(world),
                   ecs::ComponentLookup<UnitProperties>(world), ecs::ComponentLookup<const ecs::LocalTransform>(world),
                   endOfFrame.CreateCommandBuffer()};
  hit.Execute(_physics->TriggerEvents());
}
