#pragma once
// Turns a recipe into a mono clip: each note of each voice is an oscillator shaped by the
// voice's envelope, its pitch sliding exponentially, optionally smoothed by a one-pole low-pass,
// summed into the clip and scaled by the recipe's volume. The same recipe always gives the same
// samples (noise is seeded per voice).
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthRecipe.h"

namespace audio {

AudioClip Synthesize(const SynthRecipe& recipe, std::string name, int sampleRate);

}  // namespace audio
