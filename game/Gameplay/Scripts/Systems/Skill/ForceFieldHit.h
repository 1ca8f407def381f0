#pragma once
// The field hurting the enemies it touched in the last physics step: the contact hit rule with
// the player's damage multiplier times the field's damage at the hit, no knock-back, the flash on
// survivors at the end of this frame.
#include <vector>

#include "Gameplay/Scripts/Components/ForceFieldProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "Gameplay/Scripts/Systems/Skill/EndOfFrameFlash.h"
#include "Gameplay/Scripts/Tags/EnemyTag.h"
#include "engine/ecs/ComponentLookup.h"
#include "engine/ecs/Transform.h"
#include "engine/physics/PhysicsEvent.h"

struct ForceFieldHit : EndOfFrameFlash {
  ecs::ComponentLookup<ForceFieldProperties> forceField;
  ecs::ComponentLookup<const EnemyTag> enemys;
  ecs::ComponentLookup<UnitProperties> units;
  ecs::ComponentLookup<const ecs::LocalTransform> positions;
  float damage = 0.0f;  // the player's multiplier when the job was made

  void Execute(const std::vector<physics::PhysicsEvent>& triggerEvents);
  float Damage(const ForceFieldProperties& field) const { return damage * field.damage; }
};
