/*
 * Renders a recipe into mono samples. Synthesize settles the clip's length first, since the
 * buffer's size decides where RenderNote cuts a note off or wraps it, then adds the notes into the
 * zeroed buffer and scales the sum.
 */
#include "engine/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audio {
namespace {

float DefaultDuration(const SynthRecipe& recipe) {
  float end = 0.0f;
  for (const SynthVoice& voice : recipe.voices) {
    // A loop's release wraps to the start, so it adds no length.
    const float tail = recipe.loop ? 0.0f : voice.envelope.release;
    end = std::max(end, voice.end);
    for (const SynthNote& note : voice.notes) end = std::max(end, note.start + note.length + tail);
  }
  return end;
}

void RenderNote(const SynthVoice& voice, const SynthNote& note, uint32_t seed, bool loop,
                int sampleRate, std::vector<float>& out) {
  const auto rate = static_cast<float>(sampleRate);
  const auto total = static_cast<int64_t>(out.size());
  const auto first = static_cast<int64_t>(std::llround(note.start * rate));
  const auto frames =
      static_cast<int64_t>(std::ceil((note.length + voice.envelope.release) * rate));
  // Share of the gap to the wave closed per sample: 3000 Hz at a rate of 48000 gives about 0.32,
  // while 1 passes the wave unchanged.
  const float smoothing =
      voice.lowpass > 0.0f ? 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * voice.lowpass / rate)
                           : 1.0f;
  Oscillator oscillator(voice.wave, voice.duty, seed);
  float filtered = 0.0f;
  for (int64_t i = 0; i < frames; ++i) {
    int64_t index = first + i;
    if (loop) {
      // Needs a non-empty buffer, which Synthesize checks. A tail longer than the clip wraps
      // repeatedly, adding to itself.
      index %= total;
    } else if (index >= total) {
      break;
    }
    const float time = static_cast<float>(i) / rate;
    // Stops at 1, so the release keeps the final pitch: 440 Hz with a slide of -12 fades out at
    // 220.
    const float progress = std::min(time / note.length, 1.0f);
    const float frequency =
        voice.slide == 0.0f ? note.frequency
                            : note.frequency * std::exp2(voice.slide * progress / 12.0f);
    filtered += smoothing * (oscillator.Sample() - filtered);
    out[static_cast<size_t>(index)] += filtered * voice.envelope.Level(time, note.length) * voice.volume;
    oscillator.Advance(frequency / rate);
  }
}

}  // namespace

AudioClip Synthesize(const SynthRecipe& recipe, std::string name, int sampleRate) {
  const float duration = recipe.duration > 0.0f ? recipe.duration : DefaultDuration(recipe);
  const auto frames = static_cast<size_t>(std::llround(duration * static_cast<float>(sampleRate)));
  std::vector<float> samples(frames, 0.0f);
  if (frames > 0) {
    for (size_t v = 0; v < recipe.voices.size(); ++v) {
      // Differs per voice, so two noise voices don't double each other; notes within a voice share
      // it.
      const auto seed = static_cast<uint32_t>(0x9E3779B9u * (v + 1));
      for (const SynthNote& note : recipe.voices[v].notes) {
        RenderNote(recipe.voices[v], note, seed, recipe.loop, sampleRate, samples);
      }
    }
  }
  for (float& s : samples) s *= recipe.volume;
  return AudioClip(std::move(name), 1, sampleRate, std::move(samples));
}

}  // namespace audio
