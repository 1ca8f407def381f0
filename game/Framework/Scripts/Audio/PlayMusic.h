#pragma once
// A scene's music, handed to the music manager on the first frame (when there is one).
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class PlayMusic final : public scene::Component {
 public:
  audio::ClipPtr musicClip;

 protected:
  void Start() override;
};
