#pragma once
// Kunai piercing the enemies they touched in the last physics step: each kunai damages each
// living enemy once (its own list, not the enemy's damage window), with the flash on survivors,
// and is spent once it has made `addHit` hits or its list is full. Units and the kunai are
// written at once; flashes and removals land at the end of this frame.
#include <vector>

#include "Gameplay/Scripts/Components/LeafKunaiProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "Gameplay/Scripts/Tags/EnemyTag.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/ComponentLookup.h"
#include "engine/ecs/Transform.h"
#include "engine/physics/PhysicsEvent.h"

struct LeafKunaiHit {
  ecs::ComponentLookup<LeafKunaiProperties> leafs;
  ecs::ComponentLookup<const EnemyTag> enemys;
  ecs::ComponentLookup<UnitProperties> units;
  ecs::ComponentLookup<const ecs::LocalTransform> positions;
  ecs::CommandBuffer ecbEOS;

  void Execute(const std::vector<physics::PhysicsEvent>& triggerEvents);

 private:
  void Hit(ecs::Entity kunai, ecs::Entity enemy);
};
