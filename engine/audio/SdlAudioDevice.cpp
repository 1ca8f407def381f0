#include "engine/audio/SdlAudioDevice.h"

namespace audio {
namespace {
// About 10 ms at 48 kHz: short enough for snappy effects, long enough not to starve.
constexpr Uint16 BUFFER_FRAMES = 512;
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::TryOpen(std::shared_ptr<AudioMixer> mixer) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  auto device = std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(std::move(mixer), 0));
  SDL_AudioSpec wanted{};
  wanted.freq = device->_mixer->SampleRate();
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = BUFFER_FRAMES;
  wanted.callback = &SdlAudioDevice::Callback;
  wanted.userdata = device.get();
  SDL_AudioSpec obtained{};
  device->_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device->_device == 0) return nullptr;  // the destructor quits the subsystem again
  SDL_PauseAudioDevice(device->_device, 0);
  return device;
}

SdlAudioDevice::SdlAudioDevice(std::shared_ptr<AudioMixer> mixer, SDL_AudioDeviceID device)
    : _mixer(std::move(mixer)), _device(device) {}

SdlAudioDevice::~SdlAudioDevice() {
  if (_device != 0) SDL_CloseAudioDevice(_device);  // waits for a running callback to return
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Callback(void* self, Uint8* stream, int length) {
  auto* device = static_cast<SdlAudioDevice*>(self);
  auto* samples = reinterpret_cast<float*>(stream);
  device->_mixer->Render(std::span<float>(samples, static_cast<size_t>(length) / sizeof(float)));
}

}  // namespace audio
