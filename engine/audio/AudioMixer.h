#pragma once
// The mixer: every source's clips summed into one stereo float stream, through the Music and
// Sound groups into Master. Group volumes are exposed parameters in decibels, set by name.
//
// Render() is what a device calls, on whatever thread it owns; sources change state from the
// main thread. Both sides hold one mutex for a short time: a source call copies a few fields,
// a render mixes one device buffer. Rendering never allocates.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/MixerGroup.h"
#include "engine/audio/SourceState.h"

namespace audio {

// Every clip is brought to this rate when it enters a bank, so mixing never converts rates.
inline constexpr int DEVICE_SAMPLE_RATE = 48000;

class AudioMixer {
 public:
  // Exposed parameters: "MasterVolume", "MusicVolume", "SoundVolume". False for any other name.
  bool SetFloat(std::string_view name, float decibels);
  std::optional<float> GetFloat(std::string_view name) const;

  // Fills interleaved stereo frames (left, right) and advances the sample clock by that many.
  void Render(std::span<float> interleavedStereo);
  // Moves every source and the sample clock on as rendering that many frames would, without
  // making the samples: for a device that nobody hears.
  void Advance(int64_t frames);

  // Frames rendered since the mixer was made: the clock that delayed starts are measured in.
  int64_t SampleClock() const;
  int SampleRate() const { return DEVICE_SAMPLE_RATE; }

 private:
  friend class AudioSource;
  std::unique_lock<std::mutex> Lock() const { return std::unique_lock(_mutex); }
  // Both expect the lock held.
  void AddSource(std::shared_ptr<SourceState> source);
  void RemoveSource(const SourceState* source);
  float GroupGain(MixerGroup group) const;
  // Into interleaved stereo `out`; without MIX, `out` is never touched.
  template <bool MIX>
  void MixSource(SourceState& source, float* out, size_t outFrames);

  mutable std::mutex _mutex;
  std::vector<std::shared_ptr<SourceState>> _sources;
  std::array<float, 3> _decibels{0.0f, 0.0f, 0.0f};  // by MixerGroup
  int64_t _clock = 0;
};

}  // namespace audio
