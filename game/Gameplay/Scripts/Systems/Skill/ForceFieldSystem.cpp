/*
 * Hands the last physics step's trigger events to a hit pass built anew each update. OnCreate must
 * run first, as it sets the physics pointer that OnUpdate dereferences.
 */
#include "Gameplay/Scripts/Systems/Skill/ForceFieldSystem.h"

#include "Gameplay/Scripts/Components/PlayerProperties.h"
#include "Gameplay/Scripts/Systems/Skill/ForceFieldHit.h"
#include "engine/ecs/CommandBufferSystem.h"
#include "engine/ecs/Query.h"
#include "engine/physics/RequirePhysicsStep.h"

void ForceFieldSystem::OnCreate() {
  _physics = &physics::RequirePhysicsStep(*this);
  RequireForUpdate<ForceFieldProperties>();
  SetEnabled(false);
}

void ForceFieldSystem::OnUpdate() {
  ecs::World& world = World();
  // Read each update so a changed multiplier counts at once; Singleton expects one player entity.
  // A multiplier of 1.5 and field damage of 4 make a hit of 6.
  const float playerDamage = world.Query<PlayerProperties>().Singleton<PlayerProperties>().damage;
  ForceFieldHit hit{{world.GetExistingSystem<ecs::EndSimulationCommandBufferSystem>().CreateCommandBuffer()},
                    ecs::ComponentLookup<ForceFieldProperties>(world),
                    ecs::ComponentLookup<const EnemyTag>(world),
                    ecs::ComponentLookup<UnitProperties>(world),
                    ecs::ComponentLookup<const ecs::LocalTransform>(world),
                    playerDamage};
  hit.Execute(_physics->TriggerEvents());
}
