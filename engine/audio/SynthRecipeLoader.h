#pragma once
// Sound recipes: one JSON file per clip in data/Audio, the clip named after the file
// ("kunai.json" makes "kunai"). Every field but "voices" and each voice's "wave" may be left out;
// unknown fields are errors, so a misspelt field never goes silently unused. A clip lasts at most
// MAX_CLIP_SECONDS and sums at most MAX_VOICES voices, so a few bytes cannot ask for hours of sound.
//
//   {
//     "volume": 0.8,        gain of the whole clip, 0..1 (default 1)
//     "loop": false,        release tails wrap round to the start, for clips that repeat
//     "duration": 0.3,      seconds (default: until the last note has faded; for a loop,
//                           until the last note is let go)
//     "voices": [           summed; each voice is one tone or one note sequence
//       {
//         "wave": "square", square | saw | triangle | sine | noise
//         "volume": 0.5,    0..1 (default 1)
//         "duty": 0.25,     square only: share of the cycle spent high (default 0.5)
//         "slide": -12,     semitones the pitch moves over each note (default 0)
//         "lowpass": 3000,  one-pole low-pass cutoff in Hz (default: none)
//         "envelope": { "attack": 0.005, "decay": 0, "sustain": 1, "release": 0.02 },
//         "start": 0.1,     seconds from the start of the clip (default 0)
//
//         a tone:     "frequency": 440 (Hz), "length": 0.2 (seconds held)
//         a sequence: "notes": "C4 - E4 . | G4", "step": 0.125 (seconds per token)
//                     a token is a note (letter, optional # or b, octave: "F#3", "Bb4"),
//                     "-" holding the previous note a step longer, or "." for a rest;
//                     "|" marks bars and takes no time.
//       }
//     ]
//   }
#include <cstddef>
#include <filesystem>
#include <string_view>

#include "engine/audio/RecipeError.h"
#include "engine/audio/SynthRecipe.h"
#include "engine/core/DataReader.h"

namespace audio {

class SynthRecipeLoader {
 public:
  static constexpr float MAX_CLIP_SECONDS = 120.0f;
  static constexpr std::size_t MAX_VOICES = 16;

  // Throw RecipeError naming the file and the field.
  static SynthRecipe Load(const std::filesystem::path& file);
  static SynthRecipe Parse(std::string_view text, std::string_view fileName);

 private:
  static SynthRecipe Read(const core::DataReader& fields);
};

}  // namespace audio
