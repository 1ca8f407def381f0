/*
 * Sets up, steers and fires for one basic enemy through pointers to its components. InitEntity has
 * to run before the first Shoot, since shots carry the scaled damage.
 */
#include "Gameplay/Scripts/Components/Aspects/EnemyBasicAspect.h"

#include "Gameplay/Scripts/Components/EnemyStraightBulletProperties.h"
#include "engine/ecs/World.h"

void EnemyBasicAspect::InitEntity() {
  EnemyBasicProperties& enemy = *_enemyProperties;
  // Without this guard the scaling below would compound on every call.
  if (enemy.isInit) return;
  enemy.isInit = true;
  _mass->inverseInertia = float3(0.0f);
  const int32_t chapter = _enemyBuff->chapter;
  // Chapter 0 changes nothing; chapter 3 turns damage 10 into 13 and, below, health 100 into 400.
  enemy.damage = enemy.damage * (1.0f + 0.1f * static_cast<float>(chapter));
  UnitProperties& unit = *_unitProperties;
  unit.maxHealth = unit.maxHealth * static_cast<float>(chapter + 1);
  unit.health = unit.maxHealth;
}

void EnemyBasicAspect::Run(float3 direction, float deltaTime) {
  UnitProperties& unit = *_unitProperties;
  if (unit.isKnockback) {
    physics::ApplyLinearImpulse(*_velocity, *_mass, -direction * unit.knockbackForce);
    unit.isKnockback = false;
    // Returning here keeps the steering below from overwriting the push; knockbackTime starts to
    // run down on the next call.
    return;
  }
  if (unit.knockbackTime > 0.0f) {
    unit.knockbackTime -= deltaTime;
    return;
  }
  _velocity->linear = direction * unit.movementSpeed;
  _velocity->angular = float3(0.0f);

  EnemyBasicProperties& enemy = *_enemyProperties;
  if (enemy.countRotate > 0.0f) {
    enemy.countRotate -= deltaTime;
    return;
  }
  // An x of exactly 0 keeps the current facing, yet still restarts the delay.
  if (direction.x > 0.0f) {
    _transform->rotation = math::IdentityRotation();
  } else if (direction.x < 0.0f) {
    _transform->rotation = math::FacingLeft();
  }
  enemy.countRotate = ROTATE_DELAY;
}

void EnemyBasicAspect::Shoot(int sortKey, const ecs::ParallelWriter& ecbEOS, float3 direction) const {
  const EnemyBasicProperties& enemy = *_enemyProperties;
  const ecs::Entity shot = ecbEOS.Instantiate(sortKey, enemy.bullet);
  ecbEOS.SetComponent(sortKey, shot, ecs::LocalTransform{_transform->position, _transform->rotation, 1.0f});
  ecbEOS.SetComponent(sortKey, shot,
                      EnemyStraightBulletProperties{enemy.damage, enemy.lifeTime, enemy.bulletSpeed, direction});
}
