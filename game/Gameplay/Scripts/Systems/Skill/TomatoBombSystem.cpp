/*
 * Hands each update's flight job, then its hit job, to the base class; the blast is built from the
 * world and the physics simulation.
 */
#include "Gameplay/Scripts/Systems/Skill/TomatoBombSystem.h"

#include "Gameplay/Scripts/Systems/Skill/FlightJob.h"
#include "Gameplay/Scripts/Systems/Skill/TomatoBombHit.h"

void TomatoBombSystem::OnUpdate() {
  ecs::World& world = World();
  Fly(TomatoBombJob{DeltaTime(), EndOfFrame().AsParallelWriter()});
  Hit(TomatoBombHit{ecs::ComponentLookup<TomatoBombProperties>(world), Blast::Of(world, Physics().Simulation()),
                    EndOfFrame()});
}
