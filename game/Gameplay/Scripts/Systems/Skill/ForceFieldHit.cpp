/*
 * Feeds each trigger event to the shared contact rule, with this object supplying damage and
 * flash.
 */
#include "Gameplay/Scripts/Systems/Skill/ForceFieldHit.h"

#include "Gameplay/Scripts/Systems/Skill/ContactHit.h"

void ForceFieldHit::Execute(const std::vector<physics::PhysicsEvent>& triggerEvents) {
  for (const physics::PhysicsEvent& event : triggerEvents) ContactHit(event, forceField, enemys, units, positions, *this);
}
