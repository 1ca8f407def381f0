/*
 * Turns a JSON recipe into a SynthRecipe, checking its values as they are read. Load and Parse
 * both end in Read, which hands each voice to ParseVoice, and that calls ParseSequence when the
 * voice is written as notes. Bad input is reported through Fail on the reader concerned, so a
 * half-read recipe is never returned.
 */
#include "engine/audio/SynthRecipeLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <vector>

namespace audio {
namespace {

using core::DataReader;

Wave ParseWave(const DataReader& field) {
  const std::string name = field.AsString();
  if (name == "square") return Wave::Square;
  if (name == "saw") return Wave::Saw;
  if (name == "triangle") return Wave::Triangle;
  if (name == "sine") return Wave::Sine;
  if (name == "noise") return Wave::Noise;
  field.Fail(fmt::format("unknown wave '{}' (square, saw, triangle, sine, noise)", name));
}

Envelope ParseEnvelope(const DataReader& fields) {
  Envelope envelope;
  envelope.attack = fields.FloatInRange("attack", 0.0f, 10.0f, envelope.attack);
  envelope.decay = fields.FloatInRange("decay", 0.0f, 10.0f, envelope.decay);
  envelope.sustain = fields.FloatInRange("sustain", 0.0f, 1.0f, envelope.sustain);
  envelope.release = fields.FloatInRange("release", 0.0f, 10.0f, envelope.release);
  return envelope;
}

// "C4", "F#3", "Bb5" as a MIDI note number (A4 = 69); empty for anything else.
std::optional<int> MidiNote(std::string_view token) {
  static constexpr int LETTER_SEMITONES[] = {9, 11, 0, 2, 4, 5, 7};  // above C, for A B C D E F G
  if (token.size() < 2 || token[0] < 'A' || token[0] > 'G') return std::nullopt;
  int semitone = LETTER_SEMITONES[token[0] - 'A'];
  size_t at = 1;
  if (token[at] == '#') {
    ++semitone;
    ++at;
  } else if (token[at] == 'b') {
    --semitone;
    ++at;
  }
  // Exactly one digit must remain, so "C10" is refused. The length test comes first: for "C#" it
  // returns before token[at] could be read past the end.
  if (at + 1 != token.size() || token[at] < '0' || token[at] > '9') return std::nullopt;
  const int octave = token[at] - '0';
  // Accidentals may cross the octave without special care: "Cb4" gives 12 * 5 - 1 = 59, the same
  // as "B3", 12 * 4 + 11.
  return 12 * (octave + 1) + semitone;
}

// Each token but "|" takes one step. With start 0 and step 0.125, "C4 - E4 . | G4" gives C4 at 0
// held 0.25, E4 at 0.25, a rest at 0.375 and G4 at 0.5; `end` becomes 0.625.
std::vector<SynthNote> ParseSequence(const DataReader& fields, float start, float& end) {
  const DataReader field = fields["notes"];
  const std::string text = field.AsString();
  const float step = fields.FloatInRange("step", 0.001f, 10.0f);
  std::vector<SynthNote> notes;
  bool holding = false;  // whether "-" extends the last note or a rest
  int position = 0;
  std::istringstream tokens(text);
  for (std::string token; tokens >> token;) {
    if (token == "|") continue;
    if (token == "-") {
      // After a rest, or before the first note, "-" just lets a step pass. The flag also guards
      // back(), since it is set only once a note exists.
      if (holding) notes.back().length += step;
    } else if (token == ".") {
      holding = false;
    } else {
      const auto midi = MidiNote(token);
      if (!midi) field.Fail(fmt::format("unknown note '{}'", token));
      // Equal temperament around A4: "C4" is 60, so 440 * 2^(-9/12), about 261.6 Hz.
      const float frequency = 440.0f * std::exp2(static_cast<float>(*midi - 69) / 12.0f);
      notes.push_back({frequency, start + static_cast<float>(position) * step, step});
      holding = true;
    }
    // Checked per step, so a long line of notes stops before it is all held in memory.
    if (start + static_cast<float>(++position) * step > SynthRecipeLoader::MAX_CLIP_SECONDS) {
      field.Fail(fmt::format("the notes last longer than the {} s a clip may last", SynthRecipeLoader::MAX_CLIP_SECONDS));
    }
  }
  if (notes.empty()) field.Fail("holds no notes");
  // Counts trailing rests as well, so a loop of default length keeps the silence at its end.
  end = start + static_cast<float>(position) * step;
  return notes;
}

SynthVoice ParseVoice(const DataReader& fields) {
  SynthVoice voice;
  voice.wave = ParseWave(fields["wave"]);
  voice.volume = fields.FloatInRange("volume", 0.0f, 1.0f, voice.volume);
  voice.duty = fields.FloatInRange("duty", 0.01f, 0.99f, voice.duty);
  voice.slide = fields.FloatInRange("slide", -96.0f, 96.0f, voice.slide);
  // Left out, this is 0, which the synthesizer takes as no filter; a written cutoff starts at 20.
  voice.lowpass = fields.FloatInRange("lowpass", 20.0f, 24000.0f, 0.0f);
  if (fields.Has("envelope")) voice.envelope = ParseEnvelope(fields["envelope"]);
  const float start = fields.FloatInRange("start", 0.0f, SynthRecipeLoader::MAX_CLIP_SECONDS, 0.0f);
  const bool tone = fields.Has("frequency");
  // Equal means both are present or neither is, and both cases are refused.
  if (tone == fields.Has("notes")) {
    fields.Fail("a voice needs either \"frequency\" or \"notes\"");
  }
  if (tone) {
    const float frequency = fields.FloatInRange("frequency", 1.0f, 24000.0f);
    // The held time may use only what `start` leaves: a tone starting at 100 s can be held for 20
    // s at most.
    const float length =
        fields.FloatInRange("length", 0.001f, SynthRecipeLoader::MAX_CLIP_SECONDS - start);
    voice.notes.push_back({frequency, start, length});
    voice.end = start + length;
  } else {
    voice.notes = ParseSequence(fields, start, voice.end);
  }
  return voice;
}

}  // namespace

SynthRecipe SynthRecipeLoader::Parse(std::string_view text, std::string_view fileName) {
  return Read(DataReader::FromText(text, std::string(fileName)));
}

SynthRecipe SynthRecipeLoader::Load(const std::filesystem::path& file) { return Read(DataReader::FromFile(file)); }

SynthRecipe SynthRecipeLoader::Read(const DataReader& fields) {
  SynthRecipe recipe;
  recipe.volume = fields.FloatInRange("volume", 0.0f, 1.0f, recipe.volume);
  recipe.loop = fields.Bool("loop", recipe.loop);
  // Stays 0 when left out, which tells Synthesize to work out the length from the notes.
  recipe.duration = fields.FloatInRange("duration", 0.001f, MAX_CLIP_SECONDS, recipe.duration);
  const DataReader voices = fields["voices"];
  if (voices.IsArray() && voices.Size() == 0) voices.Fail("holds no voices");
  if (voices.IsArray() && voices.Size() > MAX_VOICES) voices.Fail(fmt::format("more than {} voices", MAX_VOICES));
  for (const DataReader& voice : voices.Elements()) recipe.voices.push_back(ParseVoice(voice));
  // Has to follow all the reading above, because a field not yet asked for would count as unknown.
  fields.RejectUnreadFields();
  return recipe;
}

}  // namespace audio
