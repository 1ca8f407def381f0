#pragma once
// A scale tween as an editor sets it up, and the one way to play it on an object.
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenModes.h"

namespace tween {

struct ScaleTweenSettings {
  float3 startScale{1.0f};
  float3 endScale{1.0f};
  float duration = 1.0f;
  Ease ease = Ease::Linear;
  int cycles = 1;
  LoopMode cycleMode = LoopMode::Restart;
  float delay = 0.0f;
  TimeMode timeMode = TimeMode::Real;
};

// Sets the object's scale to the start scale and tweens it as `settings` say.
TweenHandle PlayScale(scene::GameObject& object, const ScaleTweenSettings& settings);

}  // namespace tween
