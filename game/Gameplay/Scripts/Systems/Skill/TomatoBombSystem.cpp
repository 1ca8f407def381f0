#include "Gameplay/Scripts/Systems/Skill/TomatoBombSystem.h"

#include "Gameplay/Scripts/Systems/Skill/TomatoBombHit.h"
#include "Gameplay/Scripts/Systems/Skill/FlightJob.h"
#include "Gameplay/Scripts/Systems/Skill/WeaponEvents.h"
#include "engine/ecs/CommandBufferSystem.h"
#include "engine/ecs/ParallelForEach.h"

void TomatoBombSystem::OnCreate() {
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

  TomatoBombHit hit{ecs::ComponentLookup<TomatoBombProperties>(world), Blast::Of(world),
                    endOfFrame.CreateCommandBuffer()};
  hit.Execute(WeaponEvents::LastTriggerEvents(world));
}
