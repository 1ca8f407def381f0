/*
 * Eases the blades, then resolves their hits on each fixed step. The holder supplies the slash
 * effect, while flashes and slashes wait in the begin-simulation buffer.
 */
#include "Gameplay/Scripts/Systems/Skill/KniveSystem.h"

#include "Gameplay/Scripts/Components/Aspects/KniveHolderAspect.h"
#include "Gameplay/Scripts/Systems/Skill/KniveHit.h"
#include "Gameplay/Scripts/Systems/Skill/KniveJob.h"

// Running after physics gives the hit pass this step's events. Requiring the holder as well as a
// blade lets OnUpdate read the holder's properties without a check.
void KniveSystem::Configure() {
  UpdateInGroup<ecs::FixedStepGroup>(ecs::Order::AfterPhysics);
  RequireForUpdate<KniveHolderProperties, KniveProperties>();
}

void KniveSystem::OnUpdate() {
  ecs::World& world = World();
  const KniveHolderAspect holder = KniveHolderAspect::Find(world);
  Fly(KniveJob{DeltaTime()}, KniveJob::GRAIN);
  Hit(KniveHit{ecs::ComponentLookup<KniveProperties>(world),
               ecs::ComponentLookup<const EnemyTag>(world),
               ecs::ComponentLookup<UnitProperties>(world),
               ecs::ComponentLookup<const ecs::LocalTransform>(world),
               world.GetExistingSystem<ecs::BeginSimulationCommandBufferSystem>().CreateCommandBuffer(),
               holder.properties->slashEffect});
}
