/*
 * Carries a projectile's damage and lifetime from scene data into its component; both are optional
 * and read without a range, so a lifetime of -1 gets through.
 */
#include "Gameplay/Scripts/Authoring/Enemy/EnemyStraightBullet.h"

#include "Gameplay/Scripts/Components/EnemyStraightBulletProperties.h"

EnemyStraightBullet EnemyStraightBullet::Read(const core::DataReader& data) {
  EnemyStraightBullet a;
  a.damage = data.Float("damage", 0.0f);
  a.lifeTime = data.Float("lifeTime", 0.0f);
  return a;
}

void EnemyStraightBulletBaker::Bake(const EnemyStraightBullet& a, ecs::BakeContext& context) const {
  context.AddComponent(EnemyStraightBulletProperties{a.damage, a.lifeTime, 0.0f, float3(0.0f)});
}
