/*
 * Picks the output device, falling back to the null one so that the caller gets a device either
 * way.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Log.h"

namespace audio {

std::unique_ptr<AudioDevice> AudioDevice::Open(AudioDeviceKind kind,
                                               std::shared_ptr<AudioMixer> mixer) {
  if (kind == AudioDeviceKind::Sdl) {
    // The mixer is not moved here because the fallback below still needs it.
    if (auto device = SdlAudioDevice::TryOpen(mixer)) return device;
    core::Log::Warning("Audio device could not be opened ({}); playing without sound",
                       SDL_GetError());
  }
  return std::make_unique<NullAudioDevice>(std::move(mixer));
}

}  // namespace audio
