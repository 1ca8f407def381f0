#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace audio {
namespace {
constexpr int64_t CHUNK_FRAMES = 1024;
}

NullAudioDevice::NullAudioDevice(std::shared_ptr<AudioMixer> mixer)
    : _mixer(std::move(mixer)), _scratch(CHUNK_FRAMES * 2) {}

void NullAudioDevice::Update(float realDeltaSeconds) {
  _pendingFrames += std::max(0.0, static_cast<double>(realDeltaSeconds) * _mixer->SampleRate());
  auto frames = static_cast<int64_t>(std::floor(_pendingFrames));
  _pendingFrames -= static_cast<double>(frames);
  while (frames > 0) {
    const int64_t chunk = std::min(frames, CHUNK_FRAMES);
    _mixer->Render(std::span<float>(_scratch.data(), static_cast<size_t>(chunk * 2)));
    frames -= chunk;
  }
}

std::vector<float> NullAudioDevice::Pull(int frames) {
  std::vector<float> out(static_cast<size_t>(std::max(frames, 0)) * 2);
  _mixer->Render(out);
  return out;
}

}  // namespace audio
