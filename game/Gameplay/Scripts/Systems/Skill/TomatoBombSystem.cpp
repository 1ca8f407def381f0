#include "Gameplay/Scripts/Systems/Skill/TomatoBombSystem.h"

#include "Gameplay/Scripts/Systems/Skill/TomatoBombHit.h"
#include "Gameplay/Scripts/Systems/Skill/FlightJob.h"
#include "engine/ecs/CommandBufferSystem.h"
#include "engine/ecs/ParallelForEach.h"
#include "engine/physics/RequirePhysicsStep.h"

void TomatoBombSystem::OnCreate() {
  _physics = &physics::RequirePhysicsStep(*this);
  RequireForUpdate<TomatoBombProperties>();
  SetEnabled(false);
  _tomatos.emplace(World());
}

void TomatoBombSystem::OnUpdate() {
  ecs::World& world = World();
  auto& endOfFrame = world.GetExistingSystem<ecs::EndSimulationCommandBufferSystem>();
  const TomatoBombJob job{DeltaTime(), endOfFrame.CreateCommandBuffer().AsParallelWriter()};
  ecs::ParallelForEach(*_tomatos, [&job](ecs::Entity e, int sortKey, ecs::LocalTransform& transform,
                                         TomatoBombProperties& tomato) {
    job.Execute(TomatoBombAspect{e, &transform, &tomato}, sortKey);
  });

  TomatoBombHit hit{ecs::ComponentLookup<TomatoBombProperties>(world), Blast::Of(world, _physics->Simulation()),
                    endOfFrame.CreateCommandBuffer()};
  hit.Execute(_physics->TriggerEvents());
}
