#pragma once
// The music manager under test: one null audio device for the whole process, and a way to drop
// the volume hooks an earlier test's manager left behind (a test's frame loop ends without destroy
// steps, so no manager unhooks itself).
#include "Framework/Scripts/Audio/MusicManager.h"
#include "engine/audio/AudioSystem.h"

namespace frameworktest {

inline audio::AudioSystem& NullAudio() {
  static audio::AudioSystem audio{audio::AudioDeviceKind::Null, HH_DATA_DIR "/Audio"};
  return audio;
}

inline void ForgetMusicManagers() {
  MusicManager::OnChangeMasterVolume().Clear();
  MusicManager::OnChangeMusicVolume().Clear();
  MusicManager::OnChangeSoundVolume().Clear();
}

}  // namespace frameworktest
