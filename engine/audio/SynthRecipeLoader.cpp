#include "engine/audio/SynthRecipeLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <vector>

namespace audio {
namespace {

using nlohmann::json;

// Reads the fields of one JSON object, knowing where it sits in the file for the messages.
class Fields {
 public:
  Fields(const json& object, std::string_view file, std::string path,
         std::initializer_list<std::string_view> known)
      : _object(object), _file(file), _path(std::move(path)) {
    if (!object.is_object()) Fail(_path, "must be an object");
    for (const auto& [key, value] : object.items()) {
      if (std::find(known.begin(), known.end(), key) == known.end()) {
        Fail(Path(key), "unknown field");
      }
    }
  }

  bool Has(std::string_view key) const { return _object.contains(key); }

  float Number(std::string_view key, float fallback, float min, float max) const {
    if (!Has(key)) return fallback;
    const json& value = _object.at(key);
    if (!value.is_number()) Fail(Path(key), "must be a number");
    const float number = value.get<float>();
    if (!(number >= min && number <= max)) {
      Fail(Path(key), fmt::format("must be from {} to {}, not {}", min, max, number));
    }
    return number;
  }

  float RequiredNumber(std::string_view key, float min, float max) const {
    if (!Has(key)) Fail(Path(key), "is missing");
    return Number(key, 0.0f, min, max);
  }

  bool Bool(std::string_view key, bool fallback) const {
    if (!Has(key)) return fallback;
    if (!_object.at(key).is_boolean()) Fail(Path(key), "must be true or false");
    return _object.at(key).get<bool>();
  }

  std::string String(std::string_view key) const {
    if (!Has(key)) Fail(Path(key), "is missing");
    if (!_object.at(key).is_string()) Fail(Path(key), "must be a string");
    return _object.at(key).get<std::string>();
  }

  const json& Array(std::string_view key) const {
    if (!Has(key)) Fail(Path(key), "is missing");
    if (!_object.at(key).is_array()) Fail(Path(key), "must be an array");
    return _object.at(key);
  }

  const json& Object(std::string_view key) const { return _object.at(key); }

  std::string Path(std::string_view key) const {
    return _path.empty() ? std::string(key) : fmt::format("{}.{}", _path, key);
  }

  [[noreturn]] void Fail(std::string_view field, std::string_view problem) const {
    throw RecipeError(fmt::format("{}: {}: {}", _file, field, problem));
  }

 private:
  const json& _object;
  std::string_view _file;
  std::string _path;
};

Wave ParseWave(const Fields& fields) {
  const std::string name = fields.String("wave");
  if (name == "square") return Wave::Square;
  if (name == "saw") return Wave::Saw;
  if (name == "triangle") return Wave::Triangle;
  if (name == "sine") return Wave::Sine;
  if (name == "noise") return Wave::Noise;
  fields.Fail(fields.Path("wave"),
              fmt::format("unknown wave '{}' (square, saw, triangle, sine, noise)", name));
}

Envelope ParseEnvelope(const json& object, std::string_view file, std::string path) {
  const Fields fields(object, file, std::move(path), {"attack", "decay", "sustain", "release"});
  Envelope envelope;
  envelope.attack = fields.Number("attack", envelope.attack, 0.0f, 10.0f);
  envelope.decay = fields.Number("decay", envelope.decay, 0.0f, 10.0f);
  envelope.sustain = fields.Number("sustain", envelope.sustain, 0.0f, 1.0f);
  envelope.release = fields.Number("release", envelope.release, 0.0f, 10.0f);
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
  if (at + 1 != token.size() || token[at] < '0' || token[at] > '9') return std::nullopt;
  const int octave = token[at] - '0';
  return 12 * (octave + 1) + semitone;
}

std::vector<SynthNote> ParseSequence(const Fields& fields, float start, float& end) {
  const std::string text = fields.String("notes");
  const float step = fields.RequiredNumber("step", 0.001f, 10.0f);
  std::vector<SynthNote> notes;
  bool holding = false;  // whether "-" extends the last note or a rest
  int position = 0;
  std::istringstream tokens(text);
  for (std::string token; tokens >> token;) {
    if (token == "|") continue;
    if (token == "-") {
      if (holding) notes.back().length += step;
    } else if (token == ".") {
      holding = false;
    } else {
      const auto midi = MidiNote(token);
      if (!midi) fields.Fail(fields.Path("notes"), fmt::format("unknown note '{}'", token));
      const float frequency = 440.0f * std::exp2(static_cast<float>(*midi - 69) / 12.0f);
      notes.push_back({frequency, start + static_cast<float>(position) * step, step});
      holding = true;
    }
    ++position;
  }
  if (notes.empty()) fields.Fail(fields.Path("notes"), "holds no notes");
  end = start + static_cast<float>(position) * step;
  return notes;
}

SynthVoice ParseVoice(const json& object, std::string_view file, std::string path) {
  const Fields fields(object, file, std::move(path),
                      {"wave", "volume", "duty", "slide", "lowpass", "envelope", "start",
                       "frequency", "length", "notes", "step"});
  SynthVoice voice;
  voice.wave = ParseWave(fields);
  voice.volume = fields.Number("volume", voice.volume, 0.0f, 1.0f);
  voice.duty = fields.Number("duty", voice.duty, 0.01f, 0.99f);
  voice.slide = fields.Number("slide", voice.slide, -96.0f, 96.0f);
  voice.lowpass = fields.Has("lowpass") ? fields.Number("lowpass", 0.0f, 20.0f, 24000.0f) : 0.0f;
  if (fields.Has("envelope")) {
    voice.envelope = ParseEnvelope(fields.Object("envelope"), file, fields.Path("envelope"));
  }
  const float start = fields.Number("start", 0.0f, 0.0f, 600.0f);
  const bool tone = fields.Has("frequency");
  if (tone == fields.Has("notes")) {
    fields.Fail(fields.Path("frequency"), "a voice needs either \"frequency\" or \"notes\"");
  }
  if (tone) {
    const float frequency = fields.RequiredNumber("frequency", 1.0f, 24000.0f);
    const float length = fields.RequiredNumber("length", 0.001f, 600.0f);
    voice.notes.push_back({frequency, start, length});
    voice.end = start + length;
  } else {
    voice.notes = ParseSequence(fields, start, voice.end);
  }
  return voice;
}

}  // namespace

SynthRecipe SynthRecipeLoader::Parse(std::string_view text, std::string_view fileName) {
  json document;
  try {
    document = json::parse(text);
  } catch (const json::parse_error& e) {
    throw RecipeError(fmt::format("{}: not valid JSON: {}", fileName, e.what()));
  }
  const Fields fields(document, fileName, "", {"volume", "loop", "duration", "voices"});
  SynthRecipe recipe;
  recipe.volume = fields.Number("volume", recipe.volume, 0.0f, 1.0f);
  recipe.loop = fields.Bool("loop", recipe.loop);
  recipe.duration = fields.Number("duration", recipe.duration, 0.001f, 600.0f);
  const json& voices = fields.Array("voices");
  if (voices.empty()) fields.Fail("voices", "holds no voices");
  for (size_t i = 0; i < voices.size(); ++i) {
    recipe.voices.push_back(ParseVoice(voices[i], fileName, fmt::format("voices[{}]", i)));
  }
  return recipe;
}

SynthRecipe SynthRecipeLoader::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw RecipeError(fmt::format("{}: cannot be read", file.string()));
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string());
}

}  // namespace audio
