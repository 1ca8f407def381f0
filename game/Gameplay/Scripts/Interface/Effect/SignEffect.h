#pragma once
// The boss sign: the arrival spot and the sign fade in, and the sign bobs up and down for as
// long as it is shown, on game time (it stands still while the game is paused).
#include "engine/render/SceneSprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"

class SignEffect final : public scene::Component {
 public:
  static constexpr float FADE = 0.5f;
  static constexpr float BOB_TOP = 3.2f;
  static constexpr float BOB_BOTTOM = 2.8f;
  static constexpr float BOB = 0.5f;

  scene::Ref<render::SceneSprite> spawnPosSprite;
  scene::Ref<render::SceneSprite> signSprite;
  tween::TweenHandle effect;

 protected:
  void OnEnable() override;
  void OnDisable() override { effect.Kill(); }
  void OnDestroy() override { effect.Kill(); }
  void RemapRefs(const scene::RefRemap& remap) override;
};
