#pragma once
// Where the mixer's output goes: a sound card through SDL, or nowhere (headless runs, tests and
// machines without sound). Either way the same mixer renders the samples.
#include <memory>

#include "engine/audio/AudioMixer.h"

namespace audio {

enum class AudioDeviceKind { Sdl, Null };

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Once a frame with the real frame time. A sound card pulls on its own thread; the null device
  // renders as many samples as the time holds, so clips end and delays pass on the frame clock.
  virtual void Update(float realDeltaSeconds) = 0;
  virtual bool IsNull() const = 0;

  // A null device when asked for one, or when the sound card cannot be opened (logged).
  static std::unique_ptr<AudioDevice> Open(AudioDeviceKind kind, std::shared_ptr<AudioMixer> mixer);
};

}  // namespace audio
