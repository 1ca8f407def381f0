#pragma once
// Small clips with known samples, so mixer output can be checked exactly.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace audio::test {

inline ClipPtr ConstantClip(int frames, float value = 0.5f) {
  return std::make_shared<const AudioClip>("constant", 1, DEVICE_SAMPLE_RATE,
                                           std::vector<float>(static_cast<size_t>(frames), value));
}

// Sample i is i / 1000: where a read head stands shows in the output.
inline ClipPtr RampClip(int frames) {
  std::vector<float> samples(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) samples[static_cast<size_t>(i)] = static_cast<float>(i) / 1000.0f;
  return std::make_shared<const AudioClip>("ramp", 1, DEVICE_SAMPLE_RATE, std::move(samples));
}

// Renders `frames` frames and returns the left channel.
inline std::vector<float> RenderLeft(AudioMixer& mixer, int frames) {
  std::vector<float> stereo(static_cast<size_t>(frames) * 2);
  mixer.Render(stereo);
  std::vector<float> left(static_cast<size_t>(frames));
  for (size_t i = 0; i < left.size(); ++i) left[i] = stereo[2 * i];
  return left;
}

inline int CountNonZero(const std::vector<float>& samples) {
  int count = 0;
  for (float s : samples) count += s != 0.0f ? 1 : 0;
  return count;
}

}  // namespace audio::test
