#pragma once
// A source plays one clip at a time (play, delayed play, pause, loop, pitch) and any number of
// overlapping one-shots, into one mixer group. Main thread only; the mixer reads it under lock.
// A source keeps its mixer alive, so the order in which they are destroyed does not matter.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/MixerGroup.h"

namespace audio {

class AudioSource {
 public:
  // Detached: keeps its settings but is heard nowhere.
  AudioSource();
  explicit AudioSource(std::shared_ptr<AudioMixer> mixer, MixerGroup group = MixerGroup::Sound);
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;
  // The source moved from is left detached and silent.
  AudioSource(AudioSource&& other);
  AudioSource& operator=(AudioSource&& other);

  // Changing the clip stops the main clip (one-shots go on).
  void SetClip(ClipPtr clip);
  ClipPtr Clip() const;
  void SetVolume(float volume);
  float Volume() const;
  // Playback speed and pitch together (2 = an octave up, in half the time); below 0 reads as 0.
  void SetPitch(float pitch);
  float Pitch() const;
  void SetLoop(bool loop);
  bool Loop() const;
  void SetOutputGroup(MixerGroup group);
  MixerGroup OutputGroup() const;

  // From the start of the clip; nothing without a clip.
  void Play();
  // Starts after `seconds` of mixer time, counted in samples.
  void PlayDelayed(float seconds);
  // Stops the main clip and every one-shot.
  void Stop();
  // Holds everything in place (a pending delay too) until UnPause.
  void Pause();
  void UnPause();
  // Playing or waiting to start, not paused; one-shots count too.
  bool IsPlaying() const;
  // Seconds into the main clip.
  float Time() const;

  // Plays `clip` once on top of whatever plays, at volume x volumeScale.
  void PlayOneShot(ClipPtr clip, float volumeScale = 1.0f);

 private:
  std::unique_lock<std::mutex> Lock() const;
  int64_t Clock() const;  // expects the lock held

  std::shared_ptr<AudioMixer> _mixer;
  std::shared_ptr<SourceState> _state;
};

}  // namespace audio
