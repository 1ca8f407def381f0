/*
 * Applies the contact rule to each trigger event and queues the visible results, flash and slash,
 * in one command buffer.
 */
#include "Gameplay/Scripts/Systems/Skill/KniveHit.h"

#include "Gameplay/Scripts/Systems/Skill/ContactHit.h"
#include "Gameplay/Scripts/Systems/Skill/HitFlash.h"

void KniveHit::Execute(const std::vector<physics::PhysicsEvent>& triggerEvents) {
  for (const physics::PhysicsEvent& event : triggerEvents) ContactHit(event, knives, enemys, units, positions, *this);
}

void KniveHit::Flash(ecs::Entity enemy) { eobBOS.SetComponent(enemy, HitFlash::Record()); }

// Runs after a kill too, so the slash uses the position passed in and does not depend on the enemy
// living until playback.
void KniveHit::AfterHit(ecs::Entity, float3 position) {
  const ecs::Entity slash = eobBOS.Instantiate(slashEffect);
  eobBOS.SetComponent(slash, ecs::LocalTransform{position, math::IdentityRotation(), 1.0f});
}
