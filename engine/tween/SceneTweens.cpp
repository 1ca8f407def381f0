/*
 * Builds transform tweens from a getter, a setter and a target value handed to Tweens::To. The
 * callbacks hold raw pointers to the object or its transform, so it must stay at the same address
 * while they can run. World moves are converted to local space in the setter; the others write
 * local values directly.
 */
#include "engine/tween/SceneTweens.h"

#include <cmath>

#include "engine/tween/Tweens.h"

namespace tween {
namespace {

float3 WorldPosition(const scene::GameObject& object) { return float3(object.LocalToWorld()[3]); }

float3 ParentLocal(const scene::GameObject& object, float3 world) {
  const scene::GameObject* parent = object.Parent();
  // The 1 in the fourth component makes the parent's translation count: under an unscaled,
  // unrotated parent at x = 10, world x = 12 becomes local x = 2. Without a parent, world and
  // local position are the same.
  return parent ? float3(glm::inverse(parent->LocalToWorld()) * float4(world, 1.0f)) : world;
}

// A pure Z turn by angle a has z = sin(a/2) and w = cos(a/2), so atan2 gives half the angle: 90
// degrees has both at about 0.707, atan2 gives 45, doubled to 90. The result lies within
// -360..360, so further full turns are not recovered.
float ZDegrees(const quaternion& rotation) { return glm::degrees(2.0f * std::atan2(rotation.z, rotation.w)); }

}  // namespace

TweenHandle Move(scene::GameObject& object, float3 to, float duration) {
  scene::GameObject* target = &object;
  // The parent's matrix is read again at each step, so the object keeps to its world path even if
  // the parent moves meanwhile.
  return Tweens::To<float3>(
      object, [target] { return WorldPosition(*target); },
      [target](const float3& p) { target->transform.localPosition = ParentLocal(*target, p); }, to, duration);
}

TweenHandle LocalMove(scene::GameObject& object, float3 to, float duration) {
  scene::Transform* transform = &object.transform;
  return Tweens::To<float3>(
      object, [transform] { return transform->localPosition; },
      [transform](const float3& p) { transform->localPosition = p; }, to, duration);
}

TweenHandle LocalMove(scene::GameObject& object, Axis axis, float to, float duration) {
  scene::Transform* transform = &object.transform;
  const int i = static_cast<int>(axis);
  return Tweens::To<float>(
      object, [transform, i] { return transform->localPosition[i]; },
      [transform, i](const float& v) { transform->localPosition[i] = v; }, to, duration);
}

TweenHandle Scale(scene::GameObject& object, float3 to, float duration) {
  scene::Transform* transform = &object.transform;
  return Tweens::To<float3>(
      object, [transform] { return transform->localScale; },
      [transform](const float3& s) { transform->localScale = s; }, to, duration);
}

TweenHandle Scale(scene::GameObject& object, float to, float duration) { return Scale(object, float3(to), duration); }

TweenHandle RotateZ(scene::GameObject& object, float toDegrees, float duration) {
  scene::Transform* transform = &object.transform;
  // The angle is tweened as one float, not as a quaternion, so the target may be more than half a
  // turn away.
  return Tweens::To<float>(
      object, [transform] { return ZDegrees(transform->localRotation); },
      [transform](const float& degrees) { transform->localRotation = math::RotateZ(glm::radians(degrees)); },
      toDegrees, duration);
}

}  // namespace tween
