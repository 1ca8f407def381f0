#pragma once
// A boss touching the player hurts it once per damage window of the player, however long the
// contact lasts: the boss's entity index joins the player's attacker list until the window ends.
#include <vector>

#include "Gameplay/Scripts/Components/PlayerProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "Gameplay/Scripts/Systems/Base/PlayerContact.h"
#include "engine/ecs/ComponentLookup.h"
#include "engine/physics/PhysicsEvent.h"

template <class TBossProperties>
struct BossHit {
  const ecs::ComponentLookup<TBossProperties>& enemys;
  const ecs::ComponentLookup<PlayerProperties>& players;
  const ecs::ComponentLookup<UnitProperties>& units;

  void Execute(const std::vector<physics::PhysicsEvent>& collisionEvents) const {
    for (const physics::PhysicsEvent& event : collisionEvents) Execute(event);
  }

  void Execute(const physics::PhysicsEvent& event) const {
    if (const auto contact = FindPlayerContact(event, enemys, players, units)) {
      contact->HitInWindow(enemys.Get(contact->attacker).damage);
    }
  }
};
