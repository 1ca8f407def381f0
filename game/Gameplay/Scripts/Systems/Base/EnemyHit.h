#pragma once
// Contact of basic enemies with the player, from the collision events of the last physics step:
// each enemy hurts the player at most once per damage window of the player, however long it
// leans on it. The player's unit is written at once; nothing is recorded.
#include <vector>

#include "Gameplay/Scripts/Components/EnemyBasicProperties.h"
#include "Gameplay/Scripts/Components/PlayerProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "engine/ecs/ComponentLookup.h"
#include "engine/physics/PhysicsEvent.h"

struct EnemyHit {
  ecs::ComponentLookup<EnemyBasicProperties> enemys;
  ecs::ComponentLookup<PlayerProperties> players;
  ecs::ComponentLookup<UnitProperties> units;

  void Execute(const std::vector<physics::PhysicsEvent>& collisionEvents) const;
};
