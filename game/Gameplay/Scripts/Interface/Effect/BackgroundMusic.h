#pragma once
// A scene's background music with its volume slider. One that is kept across loads stays the
// only one (a reloaded scene's copy goes) and goes itself when a scene other than its own loads.
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Slider.h"

class BackgroundMusic final : public scene::Component {
 public:
  static constexpr float VOLUME_SCALE = 0.5f;

  inline static scene::Ref<BackgroundMusic> instance;
  bool isDontDestroyOnLoad = false;
  int onSceneNo = 0;
  std::shared_ptr<audio::AudioSource> audioSource;
  scene::Ref<ui::Slider> bgmSlider;

  BackgroundMusic() = default;
  BackgroundMusic(const BackgroundMusic&) = delete;

  void ChangeBackgroundVolume(float volume);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  core::Subscription _sceneLoaded;
};
