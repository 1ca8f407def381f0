#include "Gameplay/Scripts/Systems/Base/EnemyStraightBulletJob.h"

void EnemyStraightBulletJob::Execute(int sortKey, EnemyStraightBulletAspect bullet) const {
  EnemyStraightBulletProperties& properties = *bullet._bulletProperties;
  if (properties.IsPersistent()) return;
  if (!(properties.lifeTime > 0.0f)) {
    ecbEOS.DestroyEntity(sortKey, bullet.Entity);
    return;
  }
  bullet.Move(deltaTime);
  properties.lifeTime -= deltaTime;
}
