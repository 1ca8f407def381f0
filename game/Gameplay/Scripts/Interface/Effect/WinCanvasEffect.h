#pragma once
// The win panel: the reward, its light and star pop in, the light turns for ever and the star
// blinks, all on real time. Hiding the panel stops every tween of the application.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class WinCanvasEffect final : public scene::Component {
 public:
  static constexpr float POP = 0.5f;
  static constexpr float LIGHT_TURN = 180.0f;
  static constexpr float LIGHT_DEGREES_PER_SECOND = 10.0f;
  static constexpr float STAR_BLINK = 1.0f;

  scene::Ref<scene::GameObject> lightEffect;
  scene::Ref<ui::Image> starEffect;
  scene::Ref<scene::GameObject> panel;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void RemapRefs(const scene::RefRemap& remap) override;
};
