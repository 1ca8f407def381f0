/*
 * Keeps a mixer moving without a sound card, skipping whole frames as real time passes or
 * rendering them on request.
 */
#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace audio {
NullAudioDevice::NullAudioDevice(std::shared_ptr<AudioMixer> mixer) : _mixer(std::move(mixer)) {}

void NullAudioDevice::Update(float realDeltaSeconds) {
  _pendingFrames += std::max(0.0, static_cast<double>(realDeltaSeconds) * _mixer->SampleRate());
  // The leftover fraction waits for the next call, so rounding down loses no time.
  const auto frames = static_cast<int64_t>(std::floor(_pendingFrames));
  _pendingFrames -= static_cast<double>(frames);
  _mixer->Advance(frames);
}

std::vector<float> NullAudioDevice::Pull(int frames) {
  std::vector<float> out(static_cast<size_t>(std::max(frames, 0)) * 2);
  _mixer->Render(out);
  return out;
}

}  // namespace audio
