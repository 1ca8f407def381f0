#pragma once
// The game's audio: one device, one mixer, and the clips synthesised from data/Audio at start.
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipBank.h"

namespace audio {

class AudioSystem {
 public:
  // Throws RecipeError for a bad recipe. A sound card that will not open is logged and replaced
  // by the null device.
  AudioSystem(AudioDeviceKind kind, const std::filesystem::path& recipeFolder);

  // Once a frame, with the real (unscaled) frame time.
  void Update(float realDeltaSeconds) { _device->Update(realDeltaSeconds); }

  AudioMixer& Mixer() { return *_mixer; }
  const ClipBank& Clips() const { return _clips; }
  ClipPtr FindClip(std::string_view name) const { return _clips.Find(name); }
  // Throws RecipeError naming the missing recipe.
  ClipPtr RequireClip(std::string_view name) const { return _clips.Require(name); }
  AudioSource CreateSource(MixerGroup group) { return AudioSource(_mixer, group); }
  bool HasSound() const { return !_device->IsNull(); }

 private:
  ClipBank _clips;
  std::shared_ptr<AudioMixer> _mixer;
  std::unique_ptr<AudioDevice> _device;  // last: closed first, while the mixer still exists
};

}  // namespace audio
