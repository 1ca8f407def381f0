/*
 * Picks the events in which FindPlayerContact finds an enemy touching the player and passes that
 * enemy's damage to HitInWindow.
 */
#include "Gameplay/Scripts/Systems/Base/EnemyHit.h"

#include "Gameplay/Scripts/Systems/Base/PlayerContact.h"

void EnemyHit::Execute(const std::vector<physics::PhysicsEvent>& collisionEvents) const {
  for (const physics::PhysicsEvent& event : collisionEvents) {
    if (const auto contact = FindPlayerContact(event, enemys, players, units)) {
      contact->HitInWindow(enemys[contact->attacker].damage);
    }
  }
}
