/*
 * Pairs each event with a projectile and the player through FindPlayerContact, skipping events
 * without such a pair.
 */
#include "Gameplay/Scripts/Systems/Base/EnemyStraightBulletHit.h"

#include "Gameplay/Scripts/Systems/Base/PlayerContact.h"

void EnemyStraightBulletHit::Execute(const std::vector<physics::PhysicsEvent>& triggerEvents) {
  for (const physics::PhysicsEvent& event : triggerEvents) {
    const auto contact = FindPlayerContact(event, enemybullet, players, units);
    if (!contact) continue;
    const EnemyStraightBulletProperties& bullet = enemybullet[contact->attacker];
    if (bullet.IsPersistent()) {
      contact->HitInWindow(bullet.damage);
      continue;
    }
    contact->player->TakeDamage(bullet.damage);
    // Only recorded here, so the projectile's components stay in place for the remaining events.
    ecbEOS.DestroyEntity(contact->attacker);
  }
}
