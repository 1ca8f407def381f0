/*
 * Hands the two kunai jobs to the base class, flight first, each with an end-of-frame command
 * buffer; the component lookups are built anew on every update.
 */
#include "Gameplay/Scripts/Systems/Skill/LeafKunaiSystem.h"

#include "Gameplay/Scripts/Systems/Skill/FlightJob.h"
#include "Gameplay/Scripts/Systems/Skill/LeafKunaiHit.h"

void LeafKunaiSystem::OnUpdate() {
  ecs::World& world = World();
  Fly(LeafKunaiJob{DeltaTime(), EndOfFrame().AsParallelWriter()});
  Hit(LeafKunaiHit{ecs::ComponentLookup<LeafKunaiProperties>(world), ecs::ComponentLookup<const EnemyTag>(world),
                   ecs::ComponentLookup<UnitProperties>(world), ecs::ComponentLookup<const ecs::LocalTransform>(world),
                   EndOfFrame()});
}
