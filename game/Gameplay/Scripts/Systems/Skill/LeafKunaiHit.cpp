/*
 * Picks the kunai and enemy out of each trigger event and applies a hit rule of its own, based on
 * a per-kunai list of enemies already hit instead of damage windows.
 */
#include "Gameplay/Scripts/Systems/Skill/LeafKunaiHit.h"

#include "Gameplay/Scripts/Systems/Base/EntityWith.h"
#include "Gameplay/Scripts/Systems/Skill/HitFlash.h"

void LeafKunaiHit::Execute(const std::vector<physics::PhysicsEvent>& triggerEvents) {
  for (const physics::PhysicsEvent& event : triggerEvents) {
    const ecs::Entity kunai = EntityWith(leafs, event);
    const ecs::Entity enemy = EntityWith(enemys, event);
    if (!kunai.IsNull() && !enemy.IsNull()) Hit(kunai, enemy);
  }
}

void LeafKunaiHit::Hit(ecs::Entity kunai, ecs::Entity enemy) {
  LeafKunaiProperties& properties = leafs[kunai];
  const int32_t key = static_cast<int32_t>(enemy.index);
  // A full list means the kunai is already spent.
  if (properties.enemyWasTakeDamage.IsFull() || !properties.CheckEnemyTakeDamage(key)) return;
  UnitProperties* unit = units.TryGet(enemy);
  const ecs::LocalTransform* at = positions.TryGet(enemy);
  // Leaving before the bookkeeping means a dead enemy costs the kunai no hit.
  if (unit == nullptr || at == nullptr || unit->IsDead()) return;
  unit->TakeDamage(properties.damage);
  unit->damageTakePos = at->position;
  // Tested again after the damage, so a killing hit queues no flash.
  if (!unit->IsDead()) ecbEOS.SetComponent(enemy, HitFlash::Record());

  // With addHit at 2, the first enemy leaves 1 and the second leaves 0, which queues the removal.
  properties.addHit -= 1.0f;
  properties.enemyWasTakeDamage.Add(key);
  if (properties.addHit <= 0.0f || properties.enemyWasTakeDamage.IsFull()) ecbEOS.DestroyEntity(kunai);
}
