/*
 * Plays music and effects through separate audio sources and keeps the mixer in line with the
 * stored volumes. A static volume setter stores the value and raises an event; the manager that
 * subscribed in Start passes it to the mixer. Effects go through Source or ShotSource, which pick
 * the audio source, and a missing clip or source makes the call do nothing. Music goes through
 * StartMusic, with _currentMusic remembering the clip so that asking for it again does not restart
 * it.
 */
#include "Framework/Scripts/Audio/MusicManager.h"

#include "engine/core/Context.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObjects.h"
#include "engine/settings/SharedSettings.h"

namespace {

// Each context's own, so a test's subscribers never reach the next test.
struct VolumeEvents {
  core::Action<float> master;
  core::Action<float> music;
  core::Action<float> sound;
};

VolumeEvents& Volumes() { return core::Context::Current().Get<VolumeEvents>(); }

std::shared_ptr<audio::AudioSource> MakeSource(audio::AudioSystem& audio, audio::MixerGroup group) {
  return std::make_shared<audio::AudioSource>(audio.CreateSource(group));
}

}  // namespace

MusicManager::MusicManager(audio::AudioSystem& audio)
    : mixer(&audio.Mixer()),
      effectSource(MakeSource(audio, audio::MixerGroup::Sound)),
      musicSource(MakeSource(audio, audio::MixerGroup::Music)),
      shotSource(MakeSource(audio, audio::MixerGroup::Sound)),
      coinSource(MakeSource(audio, audio::MixerGroup::Sound)),
      shotLazeSource(MakeSource(audio, audio::MixerGroup::Sound)) {}

const core::ContextReset MusicManager::_instanceReset([] { _instance.Reset(); });

MusicManager* MusicManager::Instance() {
  if (!_instance) {
    // This can run before the manager's own Awake, which then finds itself already kept and does
    // nothing more.
    if (MusicManager* found = scene::FindObjectOfType<MusicManager>()) {
      _instance = found;
      scene::DontDestroyOnLoad(*found);
    }
  }
  return _instance.Get();
}

// An unset volume reads as 0, which is MAX_VALUE, the top of the range.
float MusicManager::MasterVolume() { return settings::Shared().GetFloat(MASTER_KEY, 0.0f); }
float MusicManager::MusicVolume() { return settings::Shared().GetFloat(MUSIC_KEY, 0.0f); }
float MusicManager::SoundVolume() { return settings::Shared().GetFloat(SOUND_KEY, 0.0f); }

core::Action<float>& MusicManager::OnChangeMasterVolume() { return Volumes().master; }
core::Action<float>& MusicManager::OnChangeMusicVolume() { return Volumes().music; }
core::Action<float>& MusicManager::OnChangeSoundVolume() { return Volumes().sound; }

void MusicManager::SetVolume(std::string_view key, float volume, core::Action<float>& changed) {
  // Stored before the event, so a handler that reads the volume back gets the new value.
  settings::Shared().SetFloat(key, volume);
  changed.Invoke(volume);
}

void MusicManager::SetMasterVolume(float volume) {
  if (mixer) mixer->SetFloat("MasterVolume", volume);
}
void MusicManager::SetMusicVolume(float volume) {
  if (mixer) mixer->SetFloat("MusicVolume", volume);
}
void MusicManager::SetSoundVolume(float volume) {
  if (mixer) mixer->SetFloat("SoundVolume", volume);
}

void MusicManager::Awake() {
  if (!_instance) {
    _instance = this;
    scene::DontDestroyOnLoad(*this);
  } else if (_instance.Get() != this) {
    // A later scene's copy: it has subscribed to nothing, so going takes nothing from the kept one.
    scene::Destroy(GetGameObject());
  }
}

void MusicManager::Start() {
  // Connected before the three writes below, because their events are what carry the stored
  // volumes to the mixer.
  _volumes = {OnChangeMasterVolume().Connect([this](float v) { SetMasterVolume(v); }),
              OnChangeMusicVolume().Connect([this](float v) { SetMusicVolume(v); }),
              OnChangeSoundVolume().Connect([this](float v) { SetSoundVolume(v); })};
  // Writes back the value just read; the write is done for the event it raises.
  MasterVolume(MasterVolume());
  SoundVolume(SoundVolume());
  MusicVolume(MusicVolume());
}

void MusicManager::OnDestroy() {
  // Only what this manager subscribed: a destroyed copy never reaches the kept one's handlers.
  _volumes = {};
}

// Covers the four named sources and gives null for any other value. shotLazeSource is reached only
// through ShotSource, as type 1.
audio::AudioSource* MusicManager::Source(SourceAudio source) const {
  switch (source) {
    case SourceAudio::Music: return musicSource.get();
    case SourceAudio::Effect: return effectSource.get();
    case SourceAudio::Shot: return shotSource.get();
    case SourceAudio::Coin: return coinSource.get();
  }
  return nullptr;
}

audio::AudioSource* MusicManager::ShotSource(int type) const {
  if (type == 0) return shotSource.get();
  if (type == 1) return shotLazeSource.get();
  return nullptr;
}

void MusicManager::PlaySingle(const audio::ClipPtr& clip, SourceAudio source) {
  audio::AudioSource* target = Source(source);
  if (!clip || !target) return;
  target->SetClip(clip);
  target->Play();
}

void MusicManager::PlaySingleOnShotSource(const audio::ClipPtr& clip) { PlaySingle(clip, SourceAudio::Shot); }

void MusicManager::PlayLoopOnShotSource(const audio::ClipPtr& clip, int type) {
  audio::AudioSource* target = ShotSource(type);
  if (!clip || !target) return;
  target->SetClip(clip);
  // The flag stays on the source until StopLoopOnShotSource clears it, so a loop needs its
  // matching stop with the same type.
  target->SetLoop(true);
  target->Play();
}

void MusicManager::StopLoopOnShotSource(int type) {
  audio::AudioSource* target = ShotSource(type);
  if (!target) return;
  target->SetLoop(false);
  target->Stop();
}

void MusicManager::PlayOneShot(const audio::ClipPtr& clip, SourceAudio source, float volumeScale) {
  audio::AudioSource* target = Source(source);
  if (!clip || !target) return;
  switch (source) {
    // A scale of 0, the default argument, means full volume: 0 becomes 1, while 0.5 stays 0.5.
    case SourceAudio::Effect: target->PlayOneShot(clip, volumeScale == 0.0f ? 1.0f : volumeScale); break;
    // Goes through PlaySingle, which sets the clip on the source and plays it without the scale.
    case SourceAudio::Coin: PlaySingle(clip, SourceAudio::Coin); break;
    default: target->PlayOneShot(clip); break;
  }
}

void MusicManager::RandomizeSfx(std::span<const audio::ClipPtr> clips) {
  if (clips.empty() || !effectSource) return;
  // Cosmetic draws: the run's own stream never sees them, so a sound changes no run.
  core::Random& random = core::Random::Cosmetic();
  // Relies on the integer Range leaving out its upper bound: three clips must give an index from 0
  // to 2.
  const int index = random.Range(0, static_cast<int>(clips.size()));
  // With the default limits the pitch varies by up to five percent either way. It is set on the
  // shared effect source, so it also applies to later effects there until the next draw.
  effectSource->SetPitch(random.Range(lowPitchRange, highPitchRange));
  PlaySingle(clips[static_cast<std::size_t>(index)], SourceAudio::Effect);
}

// Writes straight to the mixer, so nothing is stored again and no change event is raised.
void MusicManager::ApplyStoredVolumes() {
  SetMasterVolume(MasterVolume());
  SetMusicVolume(MusicVolume());
  SetSoundVolume(SoundVolume());
}

void MusicManager::PlayMusic(const audio::ClipPtr& clip) {
  // Paused music counts as current too, since PauseMusic keeps _currentMusic; UnPauseMusic is what
  // resumes it.
  if (!clip || clip == _currentMusic) return;
  ApplyStoredVolumes();
  StartMusic(clip);
}

void MusicManager::RandomizeMusic(std::span<const audio::ClipPtr> clips) {
  if (clips.empty()) return;
  const audio::ClipPtr& clip = clips[static_cast<std::size_t>(core::Random::Cosmetic().Range(0, static_cast<int>(clips.size())))];
  // Drawing the current clip leaves it playing; there is no second draw.
  if (!clip || clip == _currentMusic) return;
  StartMusic(clip);
}

void MusicManager::StartMusic(const audio::ClipPtr& clip) {
  // Must come before the assignment, because StopMusic empties _currentMusic. For the same reason
  // clip must not refer to _currentMusic itself; both callers return early when the two are equal.
  StopMusic();
  _currentMusic = clip;
  if (!musicSource) return;
  musicSource->SetClip(clip);
  musicSource->PlayDelayed(delayTime);
}

void MusicManager::StopMusic() {
  if (musicSource) musicSource->Stop();
  // Forgetting the clip lets PlayMusic start the same one again after a stop.
  _currentMusic.reset();
}

void MusicManager::PauseMusic() {
  if (musicSource) musicSource->Pause();
}

void MusicManager::UnPauseMusic() {
  if (musicSource) musicSource->UnPause();
}

bool MusicManager::IsMusicPlaying() const { return musicSource && musicSource->IsPlaying(); }
