#include "Gameplay/Scripts/Interface/Manager/SoundManager.h"

#include "engine/audio/MixerGroup.h"
#include "engine/core/Context.h"
#include "engine/settings/SharedSettings.h"

namespace {

// A new context (a test's) has no sound manager yet.
const core::ContextReset instanceReset([] { SoundManager::instance.Reset(); });

}  // namespace

void SoundManager::Awake() {
  instance = this;
  if (_audio != nullptr) {
    audioDatas = AudioDatas::FromClips(*_audio);
    sounds = _audio->CreateSource(audio::MixerGroup::Sound);
  }
  settings::Settings& stored = settings::Shared();
  if (!stored.HasKey("SFX")) stored.SetFloat("SFX", 1.0f);
  if (!stored.HasKey("VIB")) stored.SetFloat("VIB", 1.0f);
  // What setting the two sliders would do: their handlers store the same values again.
  ChangeEffectVolume(stored.GetFloat("SFX", 1.0f));
  ChangeVibrator(stored.GetFloat("VIB", 1.0f));
}

void SoundManager::PlayOneShot(const audio::ClipPtr& clip, float volumeScale) {
  if (!clip) return;
  const float scale = volumeScale == 0.0f ? 1.0f : volumeScale;
  sounds.PlayOneShot(clip, scale);
  played.Invoke(*clip, scale);
}

void SoundManager::ChangeEffectVolume(float volume) {
  sounds.SetVolume(volume);
  settings::Shared().SetFloat("SFX", volume);
}

void SoundManager::ChangeVibrator(float value) { settings::Shared().SetFloat("VIB", value); }
