/*
 * Makes the component lookups once in Configure and hands them to a new hit handler each update,
 * after the call that flies the projectiles.
 */
#include "Gameplay/Scripts/Systems/Base/EnemyStraightBulletSystem.h"

#include "Gameplay/Scripts/Systems/Base/EnemyStraightBulletHit.h"
#include "Gameplay/Scripts/Systems/Base/EnemyStraightBulletJob.h"

void EnemyStraightBulletSystem::Configure() {
  // With no projectile there is no update.
  RequireForUpdate<EnemyStraightBulletProperties>();
  ecs::World& world = World();
  enemybullet.emplace(world);
  player.emplace(world);
  units.emplace(world);
}

void EnemyStraightBulletSystem::OnUpdate() {
  Fly(EnemyStraightBulletJob{DeltaTime(), EndOfFrame().AsParallelWriter()}, EnemyStraightBulletJob::GRAIN);
  Hit(EnemyStraightBulletHit{*enemybullet, *player, *units, EndOfFrame()});
}
