#pragma once
// A scale tween of its own object, set up in the editor, that runs while the object is shown.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenModes.h"

struct ScaleTweenSettings {
  float3 startScale{1.0f};
  float3 endScale{1.0f};
  float duration = 1.0f;
  tween::Ease ease = tween::Ease::Linear;
  int cycles = 1;
  tween::LoopMode cycleMode = tween::LoopMode::Restart;
  float delay = 0.0f;
  tween::TimeMode timeMode = tween::TimeMode::Real;
};

class ScaleEffect final : public scene::Component {
 public:
  ScaleTweenSettings scaleTweenSettings;
  tween::TweenHandle currentTween;

 protected:
  void OnEnable() override;
  void OnDisable() override { currentTween.Kill(); }
};
