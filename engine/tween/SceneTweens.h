#pragma once
// Tweens of a scene object's transform, from where it is when the tween begins. Each is a plain
// tween on the object: chain SetEase, SetLoops and the rest on the handle, and Tweens::Kill(object)
// stops them all.
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHandle.h"

namespace tween {

enum class Axis { X, Y, Z };

// World position, whatever the object's parents.
TweenHandle Move(scene::GameObject& object, float3 to, float duration);
TweenHandle LocalMove(scene::GameObject& object, float3 to, float duration);
// One component of the local position; the others are left free for other tweens.
TweenHandle LocalMove(scene::GameObject& object, Axis axis, float to, float duration);
TweenHandle Scale(scene::GameObject& object, float3 to, float duration);
TweenHandle Scale(scene::GameObject& object, float to, float duration);
// Turns about Z to `toDegrees` (the local rotation becomes a pure Z turn). With SetSpeedBased
// the duration reads as degrees per second.
TweenHandle RotateZ(scene::GameObject& object, float toDegrees, float duration);

}  // namespace tween
