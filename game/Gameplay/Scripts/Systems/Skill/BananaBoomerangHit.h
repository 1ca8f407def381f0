#pragma once
// Boomerangs cutting the enemies they touched in the last physics step: the contact hit rule with
// the boomerang's damage, no knock-back, the flash on survivors at the end of this frame. The
// boomerang flies on.
#include <vector>

#include "Gameplay/Scripts/Components/BananaBoomerangProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "Gameplay/Scripts/Systems/Skill/EndOfFrameFlash.h"
#include "Gameplay/Scripts/Tags/EnemyTag.h"
#include "engine/ecs/ComponentLookup.h"
#include "engine/ecs/Transform.h"
#include "engine/physics/PhysicsEvent.h"

struct BananaBoomerangHit : EndOfFrameFlash {
  ecs::ComponentLookup<BananaBoomerangProperties> boomerangs;
  ecs::ComponentLookup<const EnemyTag> enemys;
  ecs::ComponentLookup<UnitProperties> units;
  ecs::ComponentLookup<const ecs::LocalTransform> positions;

  void Execute(const std::vector<physics::PhysicsEvent>& triggerEvents);
  float Damage(const BananaBoomerangProperties& boomerang) const { return boomerang.damage; }
};
