#pragma once
// A sound on a click of the button on its object, or when the toggle on its object turns on.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Action.h"
#include "engine/scene/Component.h"

class PlaySoundOnClick final : public scene::Component {
 public:
  audio::ClipPtr sound;
  bool isEnableSoundToggle = true;

  void PlaySound();

 protected:
  void Awake() override;

 private:
  std::vector<core::Subscription> _clicks;  // to the button or toggle on its object
};
