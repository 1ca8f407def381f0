#pragma once
// An animation authored on an object in the editor: its scale tween plays each time the object
// is shown and stops where it is when the object is hidden. Whoever builds the object may still
// change the settings before it is first shown (a popup box puts its panel's on real time).
#include "engine/scene/Component.h"
#include "engine/tween/ScaleTweenSettings.h"
#include "engine/tween/TweenHandle.h"

namespace tween {

class TweenAnimation final : public scene::Component {
 public:
  ScaleTweenSettings settings;

 protected:
  void OnEnable() override { _playing = PlayScale(GetGameObject(), settings); }
  void OnDisable() override { _playing.Kill(); }

 private:
  TweenHandle _playing;
};

}  // namespace tween
