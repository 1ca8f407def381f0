#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Decibels.h"

namespace audio {
namespace {

constexpr std::string_view PARAMETER_NAMES[] = {"MasterVolume", "MusicVolume", "SoundVolume"};

std::optional<size_t> ParameterIndex(std::string_view name) {
  for (size_t i = 0; i < std::size(PARAMETER_NAMES); ++i) {
    if (PARAMETER_NAMES[i] == name) return i;
  }
  return std::nullopt;
}

// Adds one clip into `out` from its read head, which moves by the pitch (scaled for the clip's
// own rate) per output frame; between frames it reads by linear interpolation. A looping clip
// reads its first frame after its last, so the seam is as smooth as the clip. False once a
// non-looping clip has ended. Without MIX the head moves just the same and nothing is read or
// written (`out` may be null).
template <bool MIX>
bool MixPlayback(Playback& playback, float pitch, bool loop, float gain, float* out, size_t outFrames) {
  const AudioClip& clip = *playback.clip;
  const int64_t frames = clip.Frames();
  if (frames == 0) return false;
  const double step = static_cast<double>(pitch) * clip.SampleRate() / DEVICE_SAMPLE_RATE;
  const auto length = static_cast<double>(frames);
  for (size_t i = 0; i < outFrames; ++i) {
    if (playback.position >= length) {
      if (!loop) return false;
      playback.position = std::fmod(playback.position, length);
    }
    if constexpr (MIX) {
      const auto index = static_cast<int64_t>(playback.position);
      const auto frac = static_cast<float>(playback.position - static_cast<double>(index));
      int64_t next = index + 1;
      if (next >= frames) next = loop ? 0 : index;
      const float leftA = clip.Sample(index, 0);
      const float left = leftA + (clip.Sample(next, 0) - leftA) * frac;
      float right = left;
      if (clip.Channels() == 2) {
        const float rightA = clip.Sample(index, 1);
        right = rightA + (clip.Sample(next, 1) - rightA) * frac;
      }
      out[2 * i] += gain * left;
      out[2 * i + 1] += gain * right;
    }
    playback.position += step;
  }
  return loop || playback.position < length;
}

}  // namespace

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
  const auto index = ParameterIndex(name);
  if (!index) return false;
  auto lock = Lock();
  _decibels[*index] = decibels;
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
  const auto index = ParameterIndex(name);
  if (!index) return std::nullopt;
  auto lock = Lock();
  return _decibels[*index];
}

int64_t AudioMixer::SampleClock() const {
  auto lock = Lock();
  return _clock;
}

void AudioMixer::Render(std::span<float> interleavedStereo) {
  std::fill(interleavedStereo.begin(), interleavedStereo.end(), 0.0f);
  auto lock = Lock();
  const size_t frames = interleavedStereo.size() / 2;
  for (const auto& source : _sources) MixSource<true>(*source, interleavedStereo.data(), frames);
  _clock += static_cast<int64_t>(frames);
  for (float& sample : interleavedStereo) sample = std::clamp(sample, -1.0f, 1.0f);
}

void AudioMixer::Advance(int64_t frames) {
  if (frames <= 0) return;
  auto lock = Lock();
  for (const auto& source : _sources) MixSource<false>(*source, nullptr, static_cast<size_t>(frames));
  _clock += frames;
}

void AudioMixer::AddSource(std::shared_ptr<SourceState> source) {
  _sources.push_back(std::move(source));
}

void AudioMixer::RemoveSource(const SourceState* source) {
  std::erase_if(_sources, [source](const auto& s) { return s.get() == source; });
}

float AudioMixer::GroupGain(MixerGroup group) const {
  const float master = DecibelsToGain(_decibels[static_cast<size_t>(MixerGroup::Master)]);
  if (group == MixerGroup::Master) return master;
  return master * DecibelsToGain(_decibels[static_cast<size_t>(group)]);
}

template <bool MIX>
void AudioMixer::MixSource(SourceState& source, float* out, size_t outFrames) {
  if (source.paused) return;
  const float gain = source.volume * GroupGain(source.group);
  const float pitch = std::max(source.pitch, 0.0f);
  if (source.mainActive) {
    const int64_t wait = source.startClock - _clock;
    if (wait < static_cast<int64_t>(outFrames)) {
      const auto offset = static_cast<size_t>(std::max<int64_t>(wait, 0));
      source.mainActive =
          MixPlayback<MIX>(source.main, pitch, source.loop, gain, MIX ? out + offset * 2 : nullptr, outFrames - offset);
    }
  }
  // A finished one-shot may hold the last reference to its clip; freeing it here is rare and
  // bounded, so it is allowed on the audio thread.
  std::erase_if(source.oneShots, [&](Playback& p) {
    return !MixPlayback<MIX>(p, pitch, false, gain * p.volumeScale, out, outFrames);
  });
}

}  // namespace audio
