/*
 * Runs the shared contact rule over the step's trigger events, passing itself as the rule that
 * supplies damage and flash.
 */
#include "Gameplay/Scripts/Systems/Skill/BananaBoomerangHit.h"

#include "Gameplay/Scripts/Systems/Skill/ContactHit.h"

void BananaBoomerangHit::Execute(const std::vector<physics::PhysicsEvent>& triggerEvents) {
  for (const physics::PhysicsEvent& event : triggerEvents) {
    ContactHit(event, boomerangs, enemys, units, positions, *this);
  }
}
