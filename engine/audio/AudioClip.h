#pragma once
// A clip: interleaved float PCM, mono or stereo, at one sample rate. Clips are immutable once
// made and shared between sources, so a clip can keep playing after its bank lets go of it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace audio {

class AudioClip {
 public:
  // Throws std::invalid_argument unless channels is 1 or 2 and the samples fill whole frames.
  AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);

  const std::string& Name() const { return _name; }
  int Channels() const { return _channels; }
  int SampleRate() const { return _sampleRate; }
  int64_t Frames() const { return static_cast<int64_t>(_samples.size()) / _channels; }
  float Length() const { return static_cast<float>(Frames()) / static_cast<float>(_sampleRate); }
  std::span<const float> Samples() const { return _samples; }
  float Sample(int64_t frame, int channel) const {
    return _samples[static_cast<size_t>(frame * _channels + (_channels == 2 ? channel : 0))];
  }

  // The same sound at another rate (linear interpolation); the length in seconds is kept.
  AudioClip ResampledTo(int sampleRate) const;

 private:
  std::string _name;
  int _channels;
  int _sampleRate;
  std::vector<float> _samples;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace audio
