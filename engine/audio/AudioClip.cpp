/*
 * Checks a clip's shape once, at construction, so that frame counts and lengths can later divide
 * by the channel count and the rate. Resampling builds its result through the same constructor, so
 * a converted clip meets the same rules.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace audio {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : _name(std::move(name)), _channels(channels), _sampleRate(sampleRate),
      _samples(std::move(samples)) {
  if (channels != 1 && channels != 2) {
    throw std::invalid_argument("audio clip '" + _name + "': channels must be 1 or 2");
  }
  if (sampleRate <= 0) {
    throw std::invalid_argument("audio clip '" + _name + "': sample rate must be positive");
  }
  // This must follow the channel check, which rules out a modulo by zero.
  if (_samples.size() % static_cast<size_t>(channels) != 0) {
    throw std::invalid_argument("audio clip '" + _name + "': samples do not fill whole frames");
  }
}

AudioClip AudioClip::ResampledTo(int sampleRate) const {
  if (sampleRate == _sampleRate) return *this;
  const int64_t sourceFrames = Frames();
  const double ratio = static_cast<double>(_sampleRate) / sampleRate;
  const auto frames = static_cast<int64_t>(
      std::llround(static_cast<double>(sourceFrames) * sampleRate / _sampleRate));
  std::vector<float> out(static_cast<size_t>(frames * _channels));
  for (int64_t i = 0; i < frames; ++i) {
    const double position = static_cast<double>(i) * ratio;
    const auto index = static_cast<int64_t>(position);
    const auto frac = static_cast<float>(position - static_cast<double>(index));
    // Past the last source frame there is nothing to blend towards, so that frame is held. Three
    // frames going from 24000 to 48000 become six; output 5 reads position 2.5, where index and
    // next are both 2.
    const int64_t next = std::min(index + 1, sourceFrames - 1);
    for (int c = 0; c < _channels; ++c) {
      const float a = Sample(index, c);
      const float b = Sample(next, c);
      out[static_cast<size_t>(i * _channels + c)] = a + (b - a) * frac;
    }
  }
  return AudioClip(_name, _channels, sampleRate, std::move(out));
}

}  // namespace audio
