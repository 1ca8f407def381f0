#pragma once
// Blades cutting enemies, over the trigger events of the physics step just run: the contact hit
// rule for blades that are out, with a small knock-back, the hit flash on survivors and a slash
// effect at the enemy every time. The enemy's unit is written at once; the flash and the slash
// land when the begin-simulation buffer plays back, at the start of the next frame.
#include <vector>

#include "Gameplay/Scripts/Components/KniveProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "Gameplay/Scripts/Tags/EnemyTag.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/ComponentLookup.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Transform.h"
#include "engine/physics/PhysicsEvent.h"

struct KniveHit {
  static constexpr float KNOCKBACK_FORCE = 3.0f;
  static constexpr float KNOCKBACK_TIME = 0.1f;  // seconds

  ecs::ComponentLookup<KniveProperties> knives;
  ecs::ComponentLookup<const EnemyTag> enemys;
  ecs::ComponentLookup<UnitProperties> units;
  ecs::ComponentLookup<const ecs::LocalTransform> positions;
  ecs::CommandBuffer eobBOS;
  ecs::Entity slashEffect;

  void Execute(const std::vector<physics::PhysicsEvent>& triggerEvents);

  // The blade's own steps of the contact hit rule.
  bool CanHit(const KniveProperties& knive) const { return knive.isActive; }
  float Damage(const KniveProperties& knive) const { return knive.damage; }
  void OnDamaged(UnitProperties& unit) const { unit.TakeKnockback(KNOCKBACK_FORCE, KNOCKBACK_TIME); }
  void Flash(ecs::Entity enemy);
  void AfterHit(ecs::Entity enemy, float3 position);
};
