#pragma once
// ADSR: rise to full over `attack`, fall to `sustain` over `decay`, hold while the note is held,
// then fade to silence over `release` from wherever the level stood. Times in seconds.
#include <algorithm>

namespace audio {

struct Envelope {
  float attack = 0.005f;
  float decay = 0.0f;
  float sustain = 1.0f;
  float release = 0.02f;

  // Level at `time` seconds into a note held for `held` seconds.
  float Level(float time, float held) const {
    if (time < held) return HeldLevel(time);
    if (release <= 0.0f) return 0.0f;
    return HeldLevel(held) * std::max(0.0f, 1.0f - (time - held) / release);
  }

 private:
  float HeldLevel(float time) const {
    if (time < attack) return time / attack;
    time -= attack;
    if (time < decay) return 1.0f - (1.0f - sustain) * time / decay;
    return sustain;
  }
};

}  // namespace audio
