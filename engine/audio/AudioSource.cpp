/*
 * Keeps a source's settings and playback in a SourceState shared with the mixer, which is
 * registered on construction and removed on destruction. Calls change that state under the mixer's
 * lock, and the mixer moves the read heads and ends clips as it renders. Without a mixer the lock
 * is empty and the clock reads 0.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace audio {

AudioSource::AudioSource() : _state(std::make_shared<SourceState>()) {}

AudioSource::AudioSource(std::shared_ptr<AudioMixer> mixer, MixerGroup group)
    : _mixer(std::move(mixer)), _state(std::make_shared<SourceState>()) {
  _state->group = group;
  if (_mixer) {
    auto lock = Lock();
    _mixer->AddSource(_state);
  }
}

AudioSource::~AudioSource() {
  // The lock ends with this block, before the _mixer member lets go of what may be the last
  // reference to the mutex's owner.
  if (_mixer) {
    auto lock = Lock();
    _mixer->RemoveSource(_state.get());
  }
}

// The mixer knows the state by its pointer, so moving that pointer keeps the registration and
// playback intact. The other source gets a fresh state because its methods dereference one without
// checking.
AudioSource::AudioSource(AudioSource&& other)
    : _mixer(std::move(other._mixer)), _state(std::move(other._state)) {
  other._mixer.reset();
  other._state = std::make_shared<SourceState>();
}

AudioSource& AudioSource::operator=(AudioSource&& other) {
  if (this != &other) {
    // Takes over this source's current state and unregisters it on leaving the block, which
    // silences what was playing.
    AudioSource old(std::move(*this));
    _mixer = std::move(other._mixer);
    _state = std::move(other._state);
    other._mixer.reset();
    other._state = std::make_shared<SourceState>();
  }
  return *this;
}

std::unique_lock<std::mutex> AudioSource::Lock() const {
  return _mixer ? _mixer->Lock() : std::unique_lock<std::mutex>();
}

int64_t AudioSource::Clock() const { return _mixer ? _mixer->_clock : 0; }

void AudioSource::SetClip(ClipPtr clip) {
  auto lock = Lock();
  if (clip == _state->clip) return;
  _state->clip = std::move(clip);
  _state->mainActive = false;
}

ClipPtr AudioSource::Clip() const {
  auto lock = Lock();
  return _state->clip;
}

void AudioSource::SetVolume(float volume) {
  auto lock = Lock();
  _state->volume = volume;
}

float AudioSource::Volume() const {
  auto lock = Lock();
  return _state->volume;
}

void AudioSource::SetPitch(float pitch) {
  auto lock = Lock();
  _state->pitch = pitch;
}

float AudioSource::Pitch() const {
  auto lock = Lock();
  return _state->pitch;
}

void AudioSource::SetLoop(bool loop) {
  auto lock = Lock();
  _state->loop = loop;
}

bool AudioSource::Loop() const {
  auto lock = Lock();
  return _state->loop;
}

void AudioSource::SetOutputGroup(MixerGroup group) {
  auto lock = Lock();
  _state->group = group;
}

MixerGroup AudioSource::OutputGroup() const {
  auto lock = Lock();
  return _state->group;
}

void AudioSource::Play() { PlayDelayed(0.0f); }

void AudioSource::PlayDelayed(float seconds) {
  auto lock = Lock();
  SourceState& s = *_state;
  if (!s.clip) return;
  s.main = Playback{s.clip, 0.0, 1.0f};
  s.mainActive = true;
  s.paused = false;
  // A delay of 0.5 seconds becomes 24000 frames; a negative one starts at once.
  const double delayFrames = std::max(0.0, static_cast<double>(seconds) * DEVICE_SAMPLE_RATE);
  s.startClock = Clock() + std::llround(delayFrames);
}

void AudioSource::Stop() {
  auto lock = Lock();
  _state->mainActive = false;
  _state->oneShots.clear();
  _state->paused = false;
}

void AudioSource::Pause() {
  auto lock = Lock();
  // A second Pause must not move pausedClock, or UnPause would shift a pending start by too
  // little.
  if (_state->paused) return;
  _state->paused = true;
  _state->pausedClock = Clock();
}

// With a start at 48000, a pause at 24000 and a resume at 96000, the start moves by 72000 to
// 120000, leaving the same 24000 frames to wait.
void AudioSource::UnPause() {
  auto lock = Lock();
  SourceState& s = *_state;
  if (!s.paused) return;
  s.paused = false;
  // A start still pending when paused waits out the rest of its delay.
  if (s.mainActive && s.startClock > s.pausedClock) s.startClock += Clock() - s.pausedClock;
}

bool AudioSource::IsPlaying() const {
  auto lock = Lock();
  return !_state->paused && (_state->mainActive || !_state->oneShots.empty());
}

float AudioSource::Time() const {
  auto lock = Lock();
  // Until the first play main holds no clip, so this check also guards the line below.
  if (!_state->mainActive) return 0.0f;
  return static_cast<float>(_state->main.position / _state->main.clip->SampleRate());
}

// On a paused source the one-shot is queued and waits for UnPause.
void AudioSource::PlayOneShot(ClipPtr clip, float volumeScale) {
  if (!clip) return;
  auto lock = Lock();
  _state->oneShots.push_back(Playback{std::move(clip), 0.0, volumeScale});
}

}  // namespace audio
