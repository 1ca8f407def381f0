#pragma once
// The music manager under test: one null audio device for the whole process.
#include "Framework/Scripts/Audio/MusicManager.h"
#include "engine/audio/AudioSystem.h"

namespace frameworktest {

inline audio::AudioSystem& NullAudio() {
  static audio::AudioSystem audio{audio::AudioDeviceKind::Null, HH_DATA_DIR "/Audio"};
  return audio;
}

}  // namespace frameworktest
