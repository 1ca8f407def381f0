#pragma once
// The loading screen: asks for consent on the very first launch, then loads the gameplay scene
// behind a bar. The bar fills over _timeLoad seconds but never runs ahead of the load itself,
// and the scene comes in half a second after the bar is full.
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class LoadingManager final : public scene::Component {
 public:
  static constexpr int GAMEPLAY_SCENE = 1;
  static constexpr float ACTIVATION_DELAY = 0.5f;

  audio::ClipPtr _soundLoading;
  std::shared_ptr<audio::AudioSource> _sound;
  float _timeLoad = 2.0f;
  scene::Ref<ui::Text> _fillText;
  scene::Ref<ui::Slider> _slider;
  float _fillValue = 0.0f;
  bool _firstTimeLoading = false;

  core::Routine LoadSceneAsync();

 protected:
  void Start() override;
  void RemapRefs(const scene::RefRemap& remap) override;

 private:
  void ShowFill();
};
