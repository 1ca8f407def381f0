/*
 * Checks how recipe text becomes a SynthRecipe and how a bad recipe is reported. Parse takes the
 * JSON text and a file name for its messages, while Load reads the text from a file. Errors arrive
 * as RecipeError, with the file first, then the path of the field, then the complaint. The good
 * recipe is compared field by field, and the bad ones run through a table that pairs each text
 * with part of its message.
 */
#include "engine/audio/SynthRecipeLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace audio {
namespace {

using ::testing::HasSubstr;

// Returns the message a recipe fails with. A recipe that parses gives a text that matches none of
// the expected messages, so one accepted by mistake fails its case. The path is just a label here,
// as Parse is handed the text itself.
std::string MessageOf(std::string_view text) {
  try {
    SynthRecipeLoader::Parse(text, "data/Audio/zap.json");
  } catch (const RecipeError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(SynthRecipeLoaderTest, ReadsToneAndSequenceVoices) {
  const SynthRecipe recipe = SynthRecipeLoader::Parse(R"({
    "volume": 0.5, "loop": true,
    "voices": [
      { "wave": "triangle", "frequency": 300, "length": 0.2, "start": 0.1, "slide": -12,
        "envelope": { "attack": 0.01, "sustain": 0.5 } },
      { "wave": "square", "duty": 0.25, "notes": "A4 - . | C5 Bb3 F#2 .", "step": 0.25 }
    ]})", "zap.json");
  EXPECT_EQ(recipe.volume, 0.5f);
  EXPECT_TRUE(recipe.loop);
  ASSERT_EQ(recipe.voices.size(), 2u);

  const SynthVoice& tone = recipe.voices[0];
  EXPECT_EQ(tone.wave, Wave::Triangle);
  EXPECT_EQ(tone.slide, -12.0f);
  EXPECT_EQ(tone.envelope.attack, 0.01f);
  EXPECT_EQ(tone.envelope.sustain, 0.5f);
  // Compared with a default Envelope rather than a number, so the test holds when the default is
  // changed.
  EXPECT_EQ(tone.envelope.release, Envelope{}.release) << "unset fields keep their defaults";
  // A voice with a single frequency becomes a list of one note, the same form a sequence takes.
  ASSERT_EQ(tone.notes.size(), 1u);
  EXPECT_EQ(tone.notes[0].frequency, 300.0f);
  EXPECT_EQ(tone.notes[0].start, 0.1f);
  // The end is the start of 0.1 plus the length of 0.2; the envelope's release is not part of it.
  EXPECT_NEAR(tone.end, 0.3f, 1e-6f);

  const SynthVoice& sequence = recipe.voices[1];
  EXPECT_EQ(sequence.duty, 0.25f);
  ASSERT_EQ(sequence.notes.size(), 4u);
  struct Expected {
    float frequency, start, length;
  };
  // Each sign but the bar takes one step of 0.25 s: a name starts a note, a dash holds it for one
  // more step and a dot rests. A4 with its dash lasts 0.5 s, the rest fills the step at 0.5, and
  // C5 follows at 0.75. Pitches are in equal temperament from A4 = 440 Hz, so C5, three semitones
  // up, is 440 * 2^(3/12) = 523.251.
  const Expected expected[] = {
      {440.0f, 0.0f, 0.5f}, {523.251f, 0.75f, 0.25f}, {233.082f, 1.0f, 0.25f}, {92.499f, 1.25f, 0.25f}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(sequence.notes[i].frequency, expected[i].frequency, 0.01f) << i;
    EXPECT_FLOAT_EQ(sequence.notes[i].start, expected[i].start) << i;
    EXPECT_FLOAT_EQ(sequence.notes[i].length, expected[i].length) << i;
  }
  // Seven steps of 0.25 s make 1.75 s, although the last note ends at 1.5 s.
  EXPECT_FLOAT_EQ(sequence.end, 1.75f) << "the trailing rest counts";
}

// Builds a recipe with one voice more than the 16 allowed. Each voice is valid by itself, so the
// count is the only thing to complain about.
std::string SeventeenVoices() {
  std::string voices;
  for (int i = 0; i < 17; ++i) voices += std::string(i == 0 ? "" : ", ") + R"({ "wave": "sine", "frequency": 1, "length": 1 })";
  return R"({ "voices": [ )" + voices + " ] }";
}

TEST(SynthRecipeLoaderTest, BadRecipesNameTheFileAndTheField) {
  // The text is a std::string because one case is built at run time. The message may be just a
  // part of the full one; the cases that spell out the path also pin down the prefix.
  struct Case {
    std::string text;
    const char* message;
  };
  // Some texts hold two faults and so fix the order of the checks: volume, loop and duration are
  // reported ahead of an empty voices list. The two huge durations fail in different places: 1e999
  // does not fit a double and is refused as JSON, while 1e39 does fit one but exceeds the largest
  // float, about 3.4e38. The long note fills 12 steps of 10 s, which is 120 s, and its start at 10
  // s pushes it over the limit. A null envelope is an error, not the same as leaving it out.
  const Case cases[] = {
      {R"({ "voices": [ { "wave": "sqare", "frequency": 1, "length": 1 } ] })",
       "data/Audio/zap.json: voices[0].wave: unknown wave 'sqare'"},
      {R"({ "voices": [] })", "data/Audio/zap.json: voices: holds no voices"},
      {R"({ "volume": 1 })", "data/Audio/zap.json: voices: missing"},
      {R"({ "voices": {} })", "voices: expected an array"},
      {R"({ "volume": 2, "voices": [] })", "volume: 2 is outside 0 .. 1"},
      {R"({ "loop": 1, "voices": [] })", "loop: expected true or false"},
      {R"({ "colume": 1, "voices": [ { "wave": "sine", "frequency": 1, "length": 1 } ] })",
       "data/Audio/zap.json: colume: unknown field"},
      {R"({ "voices": [ 3 ] })", "voices[0]: expected an object"},
      {R"({ "voices": [ { "frequency": 1, "length": 1 } ] })", "voices[0].wave: missing"},
      {R"({ "voices": [ { "wave": "sine", "length": 1 } ] })",
       "voices[0]: a voice needs either \"frequency\" or \"notes\""},
      {R"({ "voices": [ { "wave": "sine", "frequency": 9, "notes": "C4", "step": 1 } ] })",
       "voices[0]: a voice needs either"},
      {R"({ "voices": [ { "wave": "sine", "frequency": 440 } ] })", "voices[0].length: missing"},
      {R"({ "voices": [ { "wave": "sine", "frequency": "440", "length": 1 } ] })",
       "voices[0].frequency: expected a number"},
      {R"({ "voices": [ { "wave": "sine", "frequency": 0, "length": 1 } ] })",
       "voices[0].frequency: 0 is outside 1 .. 24000"},
      {R"({ "voices": [ { "wave": "sine", "notes": "C4" } ] })", "voices[0].step: missing"},
      {R"({ "voices": [ { "wave": "sine", "notes": "C4 H4", "step": 0.1 } ] })",
       "voices[0].notes: unknown note 'H4'"},
      {R"({ "voices": [ { "wave": "sine", "notes": "C#", "step": 0.1 } ] })",
       "voices[0].notes: unknown note 'C#'"},
      {R"({ "voices": [ { "wave": "sine", "notes": ". - |", "step": 0.1 } ] })",
       "voices[0].notes: holds no notes"},
      {R"({ "voices": [ { "wave": "sine", "frequency": 1, "length": 1 },
                        { "wave": "sine", "frequency": 1, "length": 1,
                          "envelope": { "atack": 0.1 } } ] })",
       "voices[1].envelope.atack: unknown field"},
      {R"({ "voices": [ { "wave": "sine", "frequency": 1, "length": 1,
                          "envelope": { "sustain": 1.5 } } ] })",
       "voices[0].envelope.sustain: 1.5 is outside 0 .. 1"},
      {R"({ "voices": [ { "wave": "sine", "frequency": 1, "length": 1, "envelope": 0.5 } ] })",
       "voices[0].envelope: expected an object"},
      {R"({ "voices": [ { "wave": "sine", "frequency": 1, "length": 1, "envelope": null } ] })",
       "voices[0].envelope: expected an object"},
      {R"({ "voices": [ { "wave": "square", "duty": 1, "frequency": 1, "length": 1 } ] })",
       "voices[0].duty: 1 is outside"},
      {R"({ "voices": [ )", "data/Audio/zap.json: not valid JSON"},
      {R"({ "duration": 1e999, "voices": [] })", "data/Audio/zap.json: not valid JSON"},
      {R"({ "duration": 1e39, "voices": [] })", "duration: 1e+39 is beyond float range"},
      {R"({ "voices": [ { "wave": "sine", "frequency": 1, "length": 1000 } ] })", "voices[0].length: 1000 is outside"},
      {R"({ "voices": [ { "wave": "sine", "notes": "C4 - - - - - - - - - - -", "step": 10.0, "start": 10 } ] })",
       "voices[0].notes: the notes last longer than the 120 s a clip may last"},
      {SeventeenVoices(), "voices: more than 16 voices"},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(MessageOf(c.text), HasSubstr(c.message)) << c.text;
  }
}

TEST(SynthRecipeLoaderTest, LoadNamesAFileThatCannotBeRead) {
  const auto folder = std::filesystem::temp_directory_path() / "recipe_loader_test";
  std::filesystem::create_directories(folder);
  const auto file = folder / "ok.json";
  // The temporary stream closes at the end of this statement, so the text is on disk before Load
  // opens the file.
  std::ofstream(file) << R"({ "voices": [ { "wave": "noise", "frequency": 8000, "length": 0.1 } ] })";
  EXPECT_EQ(SynthRecipeLoader::Load(file).voices.size(), 1u);

  const auto missing = folder / "missing.json";
  try {
    SynthRecipeLoader::Load(missing);
    FAIL() << "no error";
  } catch (const RecipeError& e) {
    // The message has to carry the full path, not just the file name, so that the reader can tell
    // which folder was searched.
    EXPECT_THAT(e.what(), HasSubstr(missing.string() + ": cannot be read"));
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace audio
