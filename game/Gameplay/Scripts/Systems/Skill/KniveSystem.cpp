#include "Gameplay/Scripts/Systems/Skill/KniveSystem.h"

#include "Gameplay/Scripts/Components/Aspects/KniveHolderAspect.h"
#include "Gameplay/Scripts/Systems/Skill/KniveHit.h"
#include "Gameplay/Scripts/Systems/Skill/KniveJob.h"
#include "engine/ecs/CommandBufferSystem.h"
#include "engine/ecs/ParallelForEach.h"
#include "engine/physics/RequirePhysicsStep.h"

void KniveSystem::OnCreate() {
  _physics = &physics::RequirePhysicsStep(*this);
  UpdateInGroup<ecs::FixedStepGroup>(ecs::Order::AfterPhysics);
  RequireForUpdate<KniveHolderProperties, KniveProperties>();
  _knives.emplace(World());
}

void KniveSystem::OnUpdate() {
  ecs::World& world = World();
  const KniveHolderAspect holder = KniveHolderAspect::Find(world);
  const KniveJob job{DeltaTime()};
  ecs::ParallelForEach(*_knives, [&job](ecs::Entity e, int, ecs::LocalTransform& transform, KniveProperties& knive) {
    job.Execute(KniveAspect{e, &transform, &knive});
  }, KniveJob::GRAIN);

  KniveHit hit{ecs::ComponentLookup<KniveProperties>(world),
               ecs::ComponentLookup<const EnemyTag>(world),
               ecs::ComponentLookup<UnitProperties>(world),
               ecs::ComponentLookup<const ecs::LocalTransform>(world),
               world.GetExistingSystem<ecs::BeginSimulationCommandBufferSystem>().CreateCommandBuffer(),
               holder.properties->slashEffect};
  hit.Execute(_physics->TriggerEvents());
}
