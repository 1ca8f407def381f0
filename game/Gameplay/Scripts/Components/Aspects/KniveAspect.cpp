/*
 * Eases a blade's transform by closing a fraction of the remaining gap each step, so it moves
 * quickly at first and slows near its target.
 */
#include "Gameplay/Scripts/Components/Aspects/KniveAspect.h"

void KniveAspect::Move(float deltaTime) {
  const float3 target = knive->isActive ? knive->standPos : float3(0.0f);
  float3& position = transform->position;
  // With deltaTime 0.02 a step covers 8% of the gap; steps beyond 0.25 s would overshoot.
  position += (target - position) * MOVE_RATE * deltaTime;
}

void KniveAspect::Rotate(float deltaTime) {
  quaternion& rotation = transform->rotation;
  const quaternion& target = knive->rotate;
  rotation.x += (target.x - rotation.x) * ROTATE_RATE * deltaTime;
  rotation.y += (target.y - rotation.y) * ROTATE_RATE * deltaTime;
  rotation.z += (target.z - rotation.z) * ROTATE_RATE * deltaTime;
  rotation.w += (target.w - rotation.w) * ROTATE_RATE * deltaTime;
}

void KniveAspect::Scale(float deltaTime) {
  const float target = knive->isActive ? knive->size : 0.0f;
  transform->scale += (target - transform->scale) * SCALE_RATE * deltaTime;
}
