#pragma once
// The framework's persistent audio object: music that changes after a short pause, effects on
// four named sources, and three volumes (master, music, sound) kept in stored settings and in
// the mixer's exposed parameters. The first manager a scene brings stays for the application;
// later copies destroy themselves before they touch anything the kept one uses.
#include <array>
#include <memory>
#include <span>
#include <string_view>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Action.h"
#include "engine/core/Context.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class MusicManager final : public scene::Component {
 public:
  enum class SourceAudio : int { Music = 0, Effect = 1, Shot = 2, Coin = 3 };

  static constexpr std::string_view MASTER_KEY = "MASTER_KEY";
  static constexpr std::string_view MUSIC_KEY = "MUSIC_KEY";
  static constexpr std::string_view SOUND_KEY = "SOUND_KEY";
  static constexpr float MIN_VALUE = -80.0f;
  static constexpr float MAX_VALUE = 0.0f;

  audio::AudioMixer* mixer = nullptr;
  std::shared_ptr<audio::AudioSource> effectSource, musicSource, shotSource, coinSource, shotLazeSource;
  float lowPitchRange = 0.95f;
  float highPitchRange = 1.05f;
  float delayTime = 0.5f;

  MusicManager() = default;
  // The sources are made on the host's audio, each into its group.
  explicit MusicManager(audio::AudioSystem& audio);
  MusicManager(const MusicManager&) = delete;

  // Finds (and keeps) a loaded manager; never makes one.
  static MusicManager* Instance();

  // The stored volumes (mixer decibels). Writing one stores it and raises its change event, which
  // the kept manager turns into the mixer parameter.
  static float MasterVolume();
  static void MasterVolume(float volume) { SetVolume(MASTER_KEY, volume, OnChangeMasterVolume()); }
  static float MusicVolume();
  static void MusicVolume(float volume) { SetVolume(MUSIC_KEY, volume, OnChangeMusicVolume()); }
  static float SoundVolume();
  static void SoundVolume(float volume) { SetVolume(SOUND_KEY, volume, OnChangeSoundVolume()); }
  static core::Action<float>& OnChangeMasterVolume();
  static core::Action<float>& OnChangeMusicVolume();
  static core::Action<float>& OnChangeSoundVolume();

  // The mixer parameters only; nothing stored.
  void SetMasterVolume(float volume);
  void SetMusicVolume(float volume);
  void SetSoundVolume(float volume);

  void PlaySingle(const audio::ClipPtr& clip, SourceAudio source = SourceAudio::Effect);
  void PlaySingleOnShotSource(const audio::ClipPtr& clip);
  void PlayLoopOnShotSource(const audio::ClipPtr& clip, int type = 0);
  void StopLoopOnShotSource(int type = 0);
  void PlayOneShot(const audio::ClipPtr& clip, SourceAudio source = SourceAudio::Effect, float volumeScale = 0.0f);
  void RandomizeSfx(std::span<const audio::ClipPtr> clips);
  void PlayMusic(const audio::ClipPtr& clip);
  void RandomizeMusic(std::span<const audio::ClipPtr> clips);
  void StopMusic();
  void PauseMusic();
  void UnPauseMusic();
  bool IsMusicPlaying() const;

  const audio::ClipPtr& CurrentMusic() const { return _currentMusic; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static void SetVolume(std::string_view key, float volume, core::Action<float>& changed);
  audio::AudioSource* Source(SourceAudio source) const;
  audio::AudioSource* ShotSource(int type) const;
  void StartMusic(const audio::ClipPtr& clip);
  void ApplyStoredVolumes();

  audio::ClipPtr _currentMusic;
  std::array<core::Subscription, 3> _volumes;  // master, music, sound
  inline static scene::Ref<MusicManager> _instance;
  static const core::ContextReset _instanceReset;  // a new context (a test's) has none yet
};
