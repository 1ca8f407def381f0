#pragma once
// A clip described as voices of notes, to be synthesised (see SynthRecipeLoader for the file form).
#include <vector>

#include "engine/audio/Envelope.h"
#include "engine/audio/Oscillator.h"

namespace audio {

struct SynthNote {
  float frequency = 440.0f;  // Hz at the start of the note
  float start = 0.0f;        // seconds from the start of the clip
  float length = 0.1f;       // seconds held; the release follows
};

struct SynthVoice {
  Wave wave = Wave::Square;
  float volume = 1.0f;
  float duty = 0.5f;     // share of a square's cycle spent high
  float slide = 0.0f;    // semitones the pitch moves over each note's held time
  float lowpass = 0.0f;  // cutoff in Hz; 0 leaves the wave unfiltered
  Envelope envelope;
  std::vector<SynthNote> notes;
  float end = 0.0f;  // seconds from the clip start to the end of the voice's last step, rests too
};

struct SynthRecipe {
  float volume = 1.0f;
  bool loop = false;      // release tails wrap round to the start, so the clip repeats seamlessly
  float duration = 0.0f;  // seconds; 0 = until the last note ends
  std::vector<SynthVoice> voices;
};

}  // namespace audio
