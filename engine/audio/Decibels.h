#pragma once
// Mixer volumes are in decibels, as a sound designer sets them; the mixing itself needs gains.
#include <cmath>

namespace audio {

// At or below this level a group is silent rather than merely very quiet.
inline constexpr float MIN_DECIBELS = -80.0f;
inline constexpr float MAX_DECIBELS = 0.0f;

inline float DecibelsToGain(float decibels) {
  return decibels <= MIN_DECIBELS ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

}  // namespace audio
