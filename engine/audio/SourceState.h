#pragma once
// What the mixer knows of one source. The main thread writes it and the audio thread reads it,
// both only while holding the mixer's lock.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerGroup.h"

namespace audio {

// One clip being read: where the read head is, in frames of the clip (fractional, for pitch).
struct Playback {
  ClipPtr clip;
  double position = 0.0;
  float volumeScale = 1.0f;
};

struct SourceState {
  ClipPtr clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  MixerGroup group = MixerGroup::Sound;

  bool mainActive = false;   // the main clip plays, or waits for its start
  Playback main;
  int64_t startClock = 0;    // mixer sample at which the main clip begins
  bool paused = false;
  int64_t pausedClock = 0;   // mixer sample at which Pause was called
  std::vector<Playback> oneShots;
};

}  // namespace audio
