#pragma once
// The loading screen, over every other screen of its scene. On its first frame it asks for
// consent on the very first launch, then either loads the gameplay scene (a screen of its own)
// or, for a screen that covers its scene's start, waits for that scene to hide it. Loading a
// scene shows it: the bar fills over _timeLoad seconds but never runs ahead of the load itself,
// and the scene comes in half a second after the bar is full.
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class LoadingManager final : public scene::Component {
 public:
  static constexpr int GAMEPLAY_SCENE = 1;
  static constexpr float ACTIVATION_DELAY = 0.5f;
  static constexpr float FADE_SECONDS = 0.5f;

  audio::ClipPtr _soundLoading;
  std::shared_ptr<audio::AudioSource> _sound;
  float _timeLoad = 2.0f;
  scene::Ref<ui::Text> _fillText;
  scene::Ref<ui::Slider> _slider;
  float _fillValue = 0.0f;
  bool _firstTimeLoading = false;
  // Off for a screen that covers its own scene's start: it shows a full bar until hidden.
  bool _loadOnStart = true;

  core::Routine LoadSceneAsync(int buildIndex = GAMEPLAY_SCENE);
  // Shows the screen from an empty bar and loads the scene behind it.
  void LoadScene(int buildIndex);
  // Once consent is settled and `delay` (game time) has passed: the screen fades out over
  // half a second, then hides.
  void FadeOut(float delay = 0.0f);
  bool IsLoading() const { return _loading; }

 protected:
  void Start() override;
  void RemapRefs(const scene::RefRemap& remap) override;

 private:
  // Runs `next` once the consent question is settled (asking it on a first launch).
  void AfterConsent(std::function<void()> next);
  void Consented();
  void ShowFill();

  bool _asking = false;
  bool _notAsked = false;
  bool _loading = false;
  std::vector<std::function<void()>> _afterConsent;
};
