#pragma once
// A scale tween of its own object, set up in the editor, that runs while the object is shown.
#include "engine/scene/Component.h"
#include "engine/tween/ScaleTweenSettings.h"
#include "engine/tween/TweenHandle.h"

class ScaleEffect final : public scene::Component {
 public:
  tween::ScaleTweenSettings scaleTweenSettings;
  tween::TweenHandle currentTween;

 protected:
  void OnEnable() override { currentTween = tween::PlayScale(GetGameObject(), scaleTweenSettings); }
  void OnDisable() override { currentTween.Kill(); }
};
