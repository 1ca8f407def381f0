#pragma once
// The player's side of a touch, for one physics event: which entity of the pair is the attacker
// and the player's unit it touched. Hits of lasting contact on the player (enemies, bosses,
// persistent shots) go through HitInWindow, the counterpart of the weapons' ContactHit.
#include <optional>

#include "Gameplay/Scripts/Components/PlayerProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "Gameplay/Scripts/Systems/Base/EntityWith.h"
#include "engine/ecs/ComponentLookup.h"
#include "engine/ecs/Entity.h"
#include "engine/physics/PhysicsEvent.h"

struct PlayerContact {
  ecs::Entity attacker;
  UnitProperties* player = nullptr;  // written at once

  // The attacker hurts the player at most once per damage window of the player, never a dead one.
  void HitInWindow(float damage) const { player->TakeDamageInWindow(UnitProperties::AttackerKey(attacker), damage); }
};

// Nothing when the event does not pair an attacker with a player that has a unit.
template <class TAttacker>
std::optional<PlayerContact> FindPlayerContact(const physics::PhysicsEvent& event,
                                               const ecs::ComponentLookup<TAttacker>& attackers,
                                               const ecs::ComponentLookup<PlayerProperties>& players,
                                               const ecs::ComponentLookup<UnitProperties>& units) {
  const ecs::Entity attacker = EntityWith(attackers, event);
  const ecs::Entity player = EntityWith(players, event);
  if (attacker.IsNull() || player.IsNull()) return std::nullopt;
  UnitProperties* unit = units.TryGet(player);
  if (unit == nullptr) return std::nullopt;
  return PlayerContact{attacker, unit};
}
