#pragma once
// The player as run control and the pickups see it: the single entity with PlayerProperties,
// its unit data and its transform. The one place those systems find the player.
#include "Gameplay/Scripts/Components/PlayerProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"

struct RunPlayer {
  ecs::Entity entity;
  PlayerProperties* player = nullptr;
  UnitProperties* unit = nullptr;
  ecs::LocalTransform* transform = nullptr;

  // Throws unless exactly one player exists.
  static RunPlayer Find(ecs::World& world);

  float3 Position() const { return transform->position; }
};
