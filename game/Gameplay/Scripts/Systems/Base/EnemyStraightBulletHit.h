#pragma once
// Enemy projectiles touching the player, from the trigger events of the last physics step. An
// ordinary shot always hurts (no damage window, dead or not) and is destroyed at the end of the
// frame; a persistent blade hurts once per damage window of the player and stays.
//
// A shot that expires while touching the player is destroyed by the flight job's buffer and
// again by this one; the second destruction finds nothing and does nothing.
#include <vector>

#include "Gameplay/Scripts/Components/EnemyStraightBulletProperties.h"
#include "Gameplay/Scripts/Components/PlayerProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/ComponentLookup.h"
#include "engine/physics/PhysicsEvent.h"

struct EnemyStraightBulletHit {
  ecs::ComponentLookup<EnemyStraightBulletProperties> enemybullet;
  ecs::ComponentLookup<PlayerProperties> players;
  ecs::ComponentLookup<UnitProperties> units;
  ecs::CommandBuffer ecbEOS;

  void Execute(const std::vector<physics::PhysicsEvent>& triggerEvents);
};
