/*
 * Builds the flight job and the hit pass anew each update, flying first and hitting second. The
 * player's position is copied into the job, and removals of caught boomerangs and flashes on
 * survivors both go through end-of-frame buffers.
 */
#include "Gameplay/Scripts/Systems/Skill/BananaBoomerangSystem.h"

#include "Gameplay/Scripts/Components/Aspects/PlayerAspect.h"
#include "Gameplay/Scripts/Systems/Skill/BananaBoomerangHit.h"
#include "Gameplay/Scripts/Systems/Skill/BananaBoomerangJob.h"

void BananaBoomerangSystem::OnUpdate() {
  ecs::World& world = World();
  Fly(BananaBoomerangJob{DeltaTime(), PlayerAspect::Find(world).Position(), EndOfFrame().AsParallelWriter()});
  Hit(BananaBoomerangHit{{EndOfFrame()},
                         ecs::ComponentLookup<BananaBoomerangProperties>(world),
                         ecs::ComponentLookup<const EnemyTag>(world),
                         ecs::ComponentLookup<UnitProperties>(world),
                         ecs::ComponentLookup<const ecs::LocalTransform>(world)});
}
