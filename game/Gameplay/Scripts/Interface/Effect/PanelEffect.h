#pragma once
// A panel that pops in (scale 0 to 1, overshooting a little) each time its object is shown, on
// real time so it plays while the game is paused.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class PanelEffect final : public scene::Component {
 public:
  static constexpr float DURATION = 0.5f;

  scene::Ref<scene::GameObject> panel;

 protected:
  void OnEnable() override;
  void RemapRefs(const scene::RefRemap& remap) override { remap(panel); }
};
