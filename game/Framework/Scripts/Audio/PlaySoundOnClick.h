#pragma once
// A sound on a click of the button on its object, or when the toggle on its object turns on.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class PlaySoundOnClick final : public scene::Component {
 public:
  audio::ClipPtr sound;
  bool isEnableSoundToggle = true;

  void PlaySound();

 protected:
  void Awake() override;
};
