/*
 * Turns trigger events into blasts, skipping those that do not pair a tomato with an enemy.
 */
#include "Gameplay/Scripts/Systems/Skill/TomatoBombHit.h"

#include "Gameplay/Scripts/Systems/Base/EntityWith.h"

void TomatoBombHit::Execute(const std::vector<physics::PhysicsEvent>& triggerEvents) {
  for (const physics::PhysicsEvent& event : triggerEvents) {
    const ecs::Entity tomato = EntityWith(tomatos, event);
    const ecs::Entity enemy = EntityWith(blast.enemys, event);
    if (tomato.IsNull() || enemy.IsNull()) continue;
    const ecs::LocalTransform* at = blast.positions.TryGet(tomato);
    if (at == nullptr) continue;
    const TomatoBombProperties& properties = tomatos[tomato];
    blast.Explode(at->position, properties.explosionRange, properties.damage, properties.explosionEffect, ecbEOS);
    // Only recorded here, so a tomato that touched two enemies keeps its components through the
    // loop and bursts twice.
    ecbEOS.DestroyEntity(tomato);
  }
}
