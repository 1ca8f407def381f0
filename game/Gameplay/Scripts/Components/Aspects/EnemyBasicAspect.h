#pragma once
// The view over one basic enemy: the components its job reads and writes, with the one-time
// chapter scaling, one step of movement and the ranged kind's shot. Pointers into the world,
// valid until the next structural change.
#include "Gameplay/Scripts/Components/AnimationFBFProperties.h"
#include "Gameplay/Scripts/Components/EnemyBasicProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "Gameplay/Scripts/Tags/EnemyBuffTag.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Transform.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsMass.h"
#include "engine/physics/PhysicsVelocity.h"

struct EnemyBasicAspect {
  static constexpr float ROTATE_DELAY = 0.2f;  // seconds between facing changes

  ecs::Entity Entity;
  ecs::LocalTransform* _transform = nullptr;
  physics::PhysicsVelocity* _velocity = nullptr;
  physics::PhysicsMass* _mass = nullptr;
  AnimationFBFProperties* _animation = nullptr;
  UnitProperties* _unitProperties = nullptr;
  EnemyBasicProperties* _enemyProperties = nullptr;
  EnemyBuffTag* _enemyBuff = nullptr;

  float movementSpeed() const { return _unitProperties->movementSpeed; }
  void movementSpeed(float value) { _unitProperties->movementSpeed = value; }
  float maxHealth() const { return _unitProperties->maxHealth; }
  void maxHealth(float value) { _unitProperties->maxHealth = value; }
  float health() const { return _unitProperties->health; }
  void health(float value) { _unitProperties->health = value; }
  bool isKnockback() const { return _unitProperties->isKnockback; }
  void isKnockback(bool value) { _unitProperties->isKnockback = value; }
  float damage() const { return _enemyProperties->damage; }
  void damage(float value) { _enemyProperties->damage = value; }
  float attackRange() const { return _enemyProperties->attackRange; }
  void attackRange(float value) { _enemyProperties->attackRange = value; }
  float attackDelay() const { return _enemyProperties->attackDelay; }
  void attackDelay(float value) { _enemyProperties->attackDelay = value; }
  ecs::Entity bullet() const { return _enemyProperties->bullet; }
  void bullet(ecs::Entity value) { _enemyProperties->bullet = value; }
  float lifeTime() const { return _enemyProperties->lifeTime; }
  void lifeTime(float value) { _enemyProperties->lifeTime = value; }
  float bulletSpeed() const { return _enemyProperties->bulletSpeed; }
  void bulletSpeed(float value) { _enemyProperties->bulletSpeed = value; }

  // Once per enemy: locks its rotation and scales damage and health by the stamped chapter.
  void InitEntity();

  // One step toward `direction` (zero stands): a pending knock-back is spent as one push away
  // from it, a running one leaves the body to physics, otherwise the enemy steers and turns to
  // face its way, at most once per ROTATE_DELAY.
  void Run(float3 direction, float deltaTime);

  // Fires the ranged kind's shot along `direction` from where the enemy stands.
  void Shoot(int sortKey, const ecs::ParallelWriter& ecbEOS, float3 direction) const;
};
