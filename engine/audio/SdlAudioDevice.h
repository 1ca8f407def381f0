#pragma once
// The sound card through SDL: float32 stereo at the mixer's rate. SDL converts if the card
// wants something else, so the mixer never sees another format.
#include <SDL.h>

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace audio {

class SdlAudioDevice final : public AudioDevice {
 public:
  // Empty when SDL has no audio or no device opens; the reason is in SDL_GetError().
  static std::unique_ptr<SdlAudioDevice> TryOpen(std::shared_ptr<AudioMixer> mixer);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  void Update(float) override {}
  bool IsNull() const override { return false; }

 private:
  SdlAudioDevice(std::shared_ptr<AudioMixer> mixer, SDL_AudioDeviceID device);
  static void Callback(void* self, Uint8* stream, int length);

  std::shared_ptr<AudioMixer> _mixer;
  SDL_AudioDeviceID _device = 0;
};

}  // namespace audio
