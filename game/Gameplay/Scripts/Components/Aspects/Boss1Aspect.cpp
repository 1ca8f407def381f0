#include "Gameplay/Scripts/Components/Aspects/Boss1Aspect.h"

#include <cmath>

#include "engine/ecs/Tags.h"
#include "engine/physics/PhysicsVelocity.h"

void Boss1Aspect::InitEntity() {
  if (_bossProperties->isInit) return;
  _bossProperties->isInit = true;
  LockRotation();
}

void Boss1Aspect::Action(float3 direction, float deltaTime, ecs::CommandBuffer& ecb) {
  Boss1Properties& boss = *_bossProperties;
  if (boss.countStandTime > 0.0f) {
    boss.countStandTime -= deltaTime;
    if (boss.countStandTime <= 0.0f) {
      boss.isDash = true;
      boss.countAttackTime = WIND_UP_TIME;
      ecb.RemoveComponent<ecs::Disabled>(boss.attackRangeWarning);
      AimWarning(direction, ecb);
    }
    Walk(direction, deltaTime);
    return;
  }
  if (boss.countAttackTime > 0.0f) {
    boss.countAttackTime -= deltaTime;
    Stop();
    AimWarning(direction, ecb);  // the warning keeps following the player
    return;
  }
  if (boss.isDash) {
    physics::ApplyLinearImpulse(*_velocity, *_mass, direction * DASH_IMPULSE);
    boss.dashTime = SLIDE_TIME;
    boss.isDash = false;
    ecb.AddComponent(boss.attackRangeWarning, ecs::Disabled{});
    return;
  }
  if (boss.dashTime > 0.0f) {
    boss.dashTime -= deltaTime;  // the body slides on what the impulse and the physics leave it
    return;
  }
  boss.countStandTime = WALK_TIME;
  Stop();
}

quaternion Boss1Aspect::WarningRotation(float3 direction) const {
  const quaternion aim = math::RotateZ(std::atan2(-direction.x, direction.y));
  // A boss facing left is turned half about Y; turning the warning back by the same undoes it.
  const quaternion undoFacing = glm::angleAxis(glm::pi<float>() * _transform->rotation.y, float3(0.0f, 1.0f, 0.0f));
  return undoFacing * aim;
}

void Boss1Aspect::AimWarning(float3 direction, ecs::CommandBuffer& ecb) const {
  ecb.SetComponent(_bossProperties->attackRangeWarning,
                   ecs::LocalTransform{float3(0.0f), WarningRotation(direction), 1.0f});
}
