#pragma once
// What the three boss views share: the boss's components, its walking and facing, and the spiral
// attack of the two casters. Each kind's view derives from BossAspect<its component>.
//
// The spiral: 20 shots spread evenly over a full circle, fired one at a time 0.1 s apart in a
// fixed order (counter-clockwise from just right of straight down), so the shots trace a spiral
// that is fixed in the world rather than aimed.
#include <cstdint>
#include <vector>

#include "Gameplay/Scripts/Components/AnimationFBFProperties.h"
#include "Gameplay/Scripts/Components/EnemyStraightBulletProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "Gameplay/Scripts/Others/QLMCaculate.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsMass.h"
#include "engine/physics/PhysicsVelocity.h"

template <class TProperties>
class BossAspect {
 public:
  using Properties = TProperties;

  static constexpr float TURN_DELAY = 0.2f;  // seconds between two changes of facing
  static constexpr int SPIRAL_SHOTS = 20;
  static constexpr float SPIRAL_ANGLE = 360.0f;
  static constexpr float SHOT_INTERVAL = 0.1f;
  static constexpr float SHOT_LIFE_TIME = 3.0f;
  static constexpr float SHOT_SPEED = 8.0f;
  static constexpr float WALK_TIME = 3.0f;

  ecs::Entity Entity;

  // Throws std::out_of_range naming the component when the boss lacks one.
  BossAspect(ecs::World& world, ecs::Entity boss)
      : Entity(boss),
        _transform(&world.GetComponent<ecs::LocalTransform>(boss)),
        _bossProperties(&world.GetComponent<TProperties>(boss)),
        _unitProperties(&world.GetComponent<UnitProperties>(boss)),
        _animation(&world.GetComponent<AnimationFBFProperties>(boss)),
        _velocity(&world.GetComponent<physics::PhysicsVelocity>(boss)),
        _mass(&world.GetComponent<physics::PhysicsMass>(boss)) {}

  float movementSpeed() const { return _unitProperties->movementSpeed; }
  void movementSpeed(float value) { _unitProperties->movementSpeed = value; }
  float countAttackTime() const { return _bossProperties->countAttackTime; }
  void countAttackTime(float value) { _bossProperties->countAttackTime = value; }
  float countStandTime() const { return _bossProperties->countStandTime; }
  void countStandTime(float value) { _bossProperties->countStandTime = value; }

  TProperties& BossProperties() const { return *_bossProperties; }
  UnitProperties& Unit() const { return *_unitProperties; }
  AnimationFBFProperties& Animation() const { return *_animation; }
  float3 Position() const { return _transform->position; }

  // Contacts never spin a boss.
  void LockRotation() { _mass->inverseInertia = float3(0.0f); }
  void Stop() {
    _velocity->linear = float3(0.0f);
    _velocity->angular = float3(0.0f);
  }

 protected:
  // Full speed along `direction`, facing the way it goes (not more often than every TURN_DELAY).
  void Walk(float3 direction, float deltaTime) {
    _velocity->linear = direction * _unitProperties->movementSpeed;
    _velocity->angular = float3(0.0f);
    if (_bossProperties->countRotate > 0.0f) {
      _bossProperties->countRotate -= deltaTime;
      return;
    }
    if (direction.x > 0.0f) {
      _transform->rotation = math::IdentityRotation();
    } else if (direction.x < 0.0f) {
      _transform->rotation = math::FacingLeft();
    }
    _bossProperties->countRotate = TURN_DELAY;
  }

  // One step of the casters: walk, wait between shots, or fire the spiral's next shot.
  void SpiralAction(float3 direction, float deltaTime, ecs::CommandBuffer& ecb) {
    TProperties& boss = *_bossProperties;
    if (boss.countStandTime > 0.0f) {
      boss.countStandTime -= deltaTime;
      Walk(direction, deltaTime);
      return;
    }
    if (boss.countAttackTime > 0.0f) {
      boss.countAttackTime -= deltaTime;
      Stop();
      return;
    }
    FireShot(ecb);
    boss.countProjectile += 1;
    if (boss.countProjectile >= SPIRAL_SHOTS) {
      boss.countStandTime = WALK_TIME;
      boss.countProjectile = 0;
    }
    boss.countAttackTime = SHOT_INTERVAL;
  }

  ecs::LocalTransform* _transform;
  TProperties* _bossProperties;
  UnitProperties* _unitProperties;
  AnimationFBFProperties* _animation;
  physics::PhysicsVelocity* _velocity;
  physics::PhysicsMass* _mass;

 private:
  void FireShot(ecs::CommandBuffer& ecb) {
    const std::vector<quaternion> fan =
        QLMCaculate::GetDirectionShoot(math::IdentityRotation(), SPIRAL_ANGLE, SPIRAL_SHOTS);
    const quaternion rotation = fan[static_cast<std::size_t>(_bossProperties->countProjectile)];
    const ecs::Entity shot = ecb.Instantiate(_bossProperties->bullet);
    ecb.SetComponent(shot, ecs::LocalTransform{_transform->position, rotation, 1.0f});
    const float3 direction = math::SafeNormalize(
        QLMCaculate::ApplyRotationToVector(float3(0.0f, 1.0f, 0.0f), QLMCaculate::ZAngle(rotation)));
    ecb.SetComponent(shot,
                     EnemyStraightBulletProperties{_bossProperties->damage, SHOT_LIFE_TIME, SHOT_SPEED, direction});
  }
};
