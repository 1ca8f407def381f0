#pragma once
// A sound each time its object becomes active, through the music manager.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class PlayOnAwake final : public scene::Component {
 public:
  audio::ClipPtr audioClip;

 protected:
  void OnEnable() override;
};
