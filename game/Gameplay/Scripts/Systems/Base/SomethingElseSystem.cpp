/*
 * Turns the damage noted on units into numbers, sounds and vibration, then grows and spins tagged
 * entities. A unit's damageTake works like a mailbox: the method that reports the value resets it
 * to 0, so one hit is not reported again on the next frame. Tag removals from the explosion and
 * growth steps gather in one buffer, played back only after all the queries have finished walking.
 */
#include "Gameplay/Scripts/Systems/Base/SomethingElseSystem.h"

#include <glm/gtc/constants.hpp>

#include "Gameplay/Scripts/Components/Aspects/PlayerAspect.h"
#include "Gameplay/Scripts/Components/PlayerProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "Gameplay/Scripts/Interface/RunFeedback.h"
#include "Gameplay/Scripts/Others/Vibrator.h"
#include "Gameplay/Scripts/Tags/EnemyTag.h"
#include "Gameplay/Scripts/Tags/ExplosionTag.h"
#include "Gameplay/Scripts/Tags/RotateTag.h"
#include "Gameplay/Scripts/Tags/ScaleTag.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Transform.h"
#include "engine/math/Math.h"
#include "engine/settings/SharedSettings.h"

void SomethingElseSystem::OnCreate() { RequireForUpdate<PlayerProperties>(); }

void SomethingElseSystem::OnUpdate() {
  const float dt = DeltaTime();
  if (countSoundEnemyDead > 0.0f) countSoundEnemyDead -= dt;
  ecs::CommandBuffer buffer = _temporary.Recorder();
  ShowDamageNumbers();
  PlayExplosions(buffer);
  VibrateOnPlayerHit();
  Grow(buffer, dt);
  Spin(dt);
  _temporary.Playback(World());
}

int64_t SomethingElseSystem::VibrationMilliseconds(float strength) {
  // Written so that NaN falls to 0 as well.
  const float clamped = strength > 1.0f ? 1.0f : (strength > 0.0f ? strength : 0.0f);
  // The cast drops fractions of a millisecond: 0.5 gives 50, while 3.0 is clamped to 1 and gives
  // 100.
  return static_cast<int64_t>(clamped * VIBRATION_MS_PER_STRENGTH);
}

void SomethingElseSystem::ShowDamageNumbers() {
  World().Query<UnitProperties>().With<EnemyTag>().ForEach([&](UnitProperties& unit) {
    if (unit.damageTake < 1) return;
    RunFeedback::ShowDamageNumber(unit.damageTakePos, unit.damageTake);
    unit.damageTake = 0;
    // Reached only by an enemy with unreported damage. If three die in one frame, the first sets
    // the countdown to 0.1 and the other two stay silent.
    if (unit.IsDead() && countSoundEnemyDead <= 0.0f) {
      RunFeedback::PlayEnemyDeadSound();
      countSoundEnemyDead = ENEMY_DEAD_SOUND_INTERVAL;
    }
  });
}

void SomethingElseSystem::PlayExplosions(ecs::CommandBuffer& buffer) {
  World().Query<ExplosionTag>().ForEach([&](ecs::Entity e, ExplosionTag&) {
    buffer.RemoveComponent<ExplosionTag>(e);
    RunFeedback::PlayExplosionSound();
  });
}

void SomethingElseSystem::VibrateOnPlayerHit() {
  UnitProperties& unit = *PlayerAspect::Find(World()).unit;
  if (unit.damageTake < 1) return;
  Vibrator::Vibrate(VibrationMilliseconds(settings::Shared().GetFloat("VIB", 1.0f)));
  unit.damageTake = 0;
}

void SomethingElseSystem::Grow(ecs::CommandBuffer& buffer, float dt) {
  World().Query<ScaleTag, ecs::LocalTransform>().ForEach([&](ecs::Entity e, ScaleTag&, ecs::LocalTransform& transform) {
    // Growth is one unit per second: from 0.99, a dt of 0.02 ends at 1.01 and drops the tag.
    transform.scale += dt;
    if (transform.scale >= 1.0f) buffer.RemoveComponent<ScaleTag>(e);
  });
}

void SomethingElseSystem::Spin(float dt) {
  // Half a turn per second: a dt of 0.5 gives a quarter turn, clockwise when +Z points at the
  // viewer.
  const quaternion turn = math::RotateZ(-glm::pi<float>() * dt);
  World().Query<RotateTag, ecs::LocalTransform>().ForEach(
      [&](RotateTag&, ecs::LocalTransform& transform) { transform.rotation = transform.rotation * turn; });
}
