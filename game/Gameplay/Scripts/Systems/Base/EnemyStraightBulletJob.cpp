/*
 * Moves before ageing, so the update that uses up the lifetime still flies.
 */
#include "Gameplay/Scripts/Systems/Base/EnemyStraightBulletJob.h"

void EnemyStraightBulletJob::Execute(EnemyStraightBulletAspect bullet, int sortKey) const {
  EnemyStraightBulletProperties& properties = *bullet._bulletProperties;
  if (properties.IsPersistent()) return;
  // The negated test also expires a NaN lifetime.
  if (!(properties.lifeTime > 0.0f)) {
    ecbEOS.DestroyEntity(sortKey, bullet.Entity);
    return;
  }
  bullet.Move(deltaTime);
  properties.lifeTime -= deltaTime;
}
