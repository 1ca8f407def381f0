#include "Gameplay/Scripts/Systems/Base/EnemyStraightBulletHit.h"

#include "Gameplay/Scripts/Systems/Base/EntityWith.h"

void EnemyStraightBulletHit::Execute(const std::vector<physics::PhysicsEvent>& triggerEvents) {
  for (const physics::PhysicsEvent& event : triggerEvents) {
    const ecs::Entity shot = EntityWith(enemybullet, event);
    const ecs::Entity player = EntityWith(players, event);
    if (shot.IsNull() || player.IsNull()) continue;
    UnitProperties* unit = units.TryGet(player);
    if (unit == nullptr) continue;
    const EnemyStraightBulletProperties& bullet = enemybullet[shot];
    if (!bullet.IsPersistent()) {
      unit->TakeDamage(bullet.damage);
      ecbEOS.DestroyEntity(shot);
      continue;
    }
    const int32_t key = static_cast<int32_t>(shot.index);
    if (!unit->CheckCanTakeContinuousDamage(key)) continue;
    unit->TakeDamage(bullet.damage);
    unit->damageSource.Add(key);  // the check above leaves room
  }
}
