#pragma once
// A boss touching the player hurts it once per damage window of the player, however long the
// contact lasts: the boss's entity index joins the player's attacker list until the window ends.
#include <cstdint>
#include <vector>

#include "Gameplay/Scripts/Components/PlayerProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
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
    ecs::Entity boss;
    ecs::Entity player;
    for (const ecs::Entity e : {event.entityA, event.entityB}) {
      if (enemys.Has(e)) boss = e;
      if (players.Has(e)) player = e;
    }
    if (boss.IsNull() || player.IsNull()) return;
    UnitProperties* unit = units.TryGet(player);
    if (unit == nullptr) return;
    const int32_t key = static_cast<int32_t>(boss.index);
    if (!unit->CheckCanTakeContinuousDamage(key)) return;
    unit->TakeDamage(enemys.Get(boss).damage);
    unit->damageSource.TryAdd(key);
  }
};
