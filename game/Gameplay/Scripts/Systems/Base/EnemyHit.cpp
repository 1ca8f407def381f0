#include "Gameplay/Scripts/Systems/Base/EnemyHit.h"

#include "Gameplay/Scripts/Systems/Base/EntityWith.h"

void EnemyHit::Execute(const std::vector<physics::PhysicsEvent>& collisionEvents) const {
  for (const physics::PhysicsEvent& event : collisionEvents) {
    const ecs::Entity enemy = EntityWith(enemys, event);
    const ecs::Entity player = EntityWith(players, event);
    if (enemy.IsNull() || player.IsNull()) continue;
    UnitProperties* unit = units.TryGet(player);
    if (unit == nullptr) continue;
    const int32_t key = static_cast<int32_t>(enemy.index);
    if (!unit->CheckCanTakeContinuousDamage(key)) continue;
    unit->TakeDamage(enemys[enemy].damage);
    unit->damageSource.Add(key);  // the check above leaves room
  }
}
