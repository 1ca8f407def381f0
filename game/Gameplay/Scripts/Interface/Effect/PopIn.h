#pragma once
// The pop-in the panels share: from nothing to full size with an overshoot, on real time.
#include "engine/scene/GameObject.h"
#include "engine/tween/SceneTweens.h"
#include "engine/tween/TweenHandle.h"

inline tween::TweenHandle PopIn(scene::GameObject& object, float duration) {
  object.transform.localScale = float3(0.0f);
  return tween::Scale(object, 1.0f, duration).SetEase(tween::Ease::OutBack).SetTimeMode(tween::TimeMode::Real);
}
