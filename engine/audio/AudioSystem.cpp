/*
 * Builds the clips, then the mixer, then the device that is given that mixer.
 */
#include "engine/audio/AudioSystem.h"

namespace audio {

AudioSystem::AudioSystem(AudioDeviceKind kind, const std::filesystem::path& recipeFolder)
    : _clips(ClipBank::LoadRecipes(recipeFolder)),
      _mixer(std::make_shared<AudioMixer>()),
      _device(AudioDevice::Open(kind, _mixer)) {}

}  // namespace audio
