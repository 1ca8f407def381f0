#pragma once
// Every effect sound of a scene (the run's, and the home screen's button click), through one
// source on the Sound group, and the stored effect volume ("SFX") and vibration strength ("VIB"). Reached through `instance`; with
// no sound system handed in (or no manager at all) the game stays silent rather than failing.
//
// The effect-volume and vibration sliders wait for the UI toolkit; ChangeEffectVolume and
// ChangeVibrator are their change handlers.
#include "Gameplay/Datas/AudioDatas.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class SoundManager final : public scene::Component {
 public:
  static constexpr float EXPLOSION_VOLUME_SCALE = 0.5f;

  // The current scene's manager; empty once it is destroyed.
  static inline scene::Ref<SoundManager> instance;

  SoundManager() = default;
  explicit SoundManager(audio::AudioSystem* audio) : _audio(audio) {}

  AudioDatas audioDatas;
  audio::AudioSource sounds;
  // Each one-shot that started, with the scale it played at.
  core::Action<const audio::AudioClip&, float> played;

  void PlayBoomerangSound() { PlayOneShot(audioDatas.boomerangSound, 0.0f); }
  void PlayKunaiSound() { PlayOneShot(audioDatas.kunaiSound, 0.0f); }
  void PlayExplosionSound() { PlayOneShot(audioDatas.explosionSound, EXPLOSION_VOLUME_SCALE); }
  void PlayEnemyDeadSound() { PlayOneShot(audioDatas.enemyDamage, 0.0f); }
  void PlayLevelUpSound() { PlayOneShot(audioDatas.levelupSound, 0.0f); }
  void PlayWinSound() { PlayOneShot(audioDatas.winSound, 0.0f); }
  void PlayLoseSound() { PlayOneShot(audioDatas.loseSound, 0.0f); }
  void PlayButtonSound() { PlayOneShot(audioDatas.buttonSound, 0.0f); }

  // `sound` on the scene's manager; nothing without one.
  static void Play(void (SoundManager::*sound)()) {
    if (SoundManager* manager = instance.Get()) (manager->*sound)();
  }

  // Once, over whatever plays, at volumeScale x the source's volume; a scale of 0 is full scale.
  // Nothing for an unset clip.
  void PlayOneShot(const audio::ClipPtr& clip, float volumeScale);

  void ChangeEffectVolume(float volume);
  // Stored only: the next vibration reads it.
  void ChangeVibrator(float value);

 protected:
  void Awake() override;

 private:
  audio::AudioSystem* _audio = nullptr;
};
