#pragma once
// The hit rule of the weapons that hurt on lasting contact, for one trigger event: the weapon
// entity hurts the enemy at most once per damage window of the enemy, and never a dead one.
// The enemy's unit is written back at once; the weapon's own steps come through `rule`:
//   bool CanHit(const TWeapon&)      a gate before anything is read
//   float Damage(const TWeapon&)     the hit's damage
//   void OnDamaged(UnitProperties&)  after the hit's position is set (a knock-back, say)
//   void Flash(ecs::Entity enemy)    only when the enemy survives
//   void AfterHit(ecs::Entity enemy, float3 position)  always, also after a kill
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "Gameplay/Scripts/Systems/Base/EntityWith.h"
#include "Gameplay/Scripts/Tags/EnemyTag.h"
#include "engine/ecs/ComponentLookup.h"
#include "engine/ecs/Transform.h"
#include "engine/physics/PhysicsEvent.h"

template <class TWeapon, class TRule>
void ContactHit(const physics::PhysicsEvent& event, const ecs::ComponentLookup<TWeapon>& weapons,
                const ecs::ComponentLookup<const EnemyTag>& enemys, const ecs::ComponentLookup<UnitProperties>& units,
                const ecs::ComponentLookup<const ecs::LocalTransform>& positions, TRule& rule) {
  const ecs::Entity weapon = EntityWith(weapons, event);
  const ecs::Entity enemy = EntityWith(enemys, event);
  if (weapon.IsNull() || enemy.IsNull()) return;
  const TWeapon& properties = weapons[weapon];
  if (!rule.CanHit(properties)) return;
  UnitProperties* stored = units.TryGet(enemy);
  const ecs::LocalTransform* transform = positions.TryGet(enemy);
  if (stored == nullptr || transform == nullptr) return;

  UnitProperties unit = *stored;
  if (!unit.TakeDamageInWindow(UnitProperties::AttackerKey(weapon), rule.Damage(properties))) return;
  unit.damageTakePos = transform->position;
  rule.OnDamaged(unit);
  *stored = unit;
  if (!unit.IsDead()) rule.Flash(enemy);
  rule.AfterHit(enemy, transform->position);
}
