/*
 * Turns recipes into clips and measures the samples for pitch, peak, length and equality. Make
 * sends the text through the recipe parser and then through Synthesize at one fixed rate, and the
 * two measuring helpers read channel 0 over a half-open range of samples. Several recipes set
 * attack and release to 0, so that the envelope neither shades the measured value nor lengthens
 * the clip.
 */
#include "engine/audio/Synthesizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/audio/SynthRecipeLoader.h"

namespace audio {
namespace {

constexpr int RATE = 48000;

AudioClip Make(std::string_view recipe) {
  return Synthesize(SynthRecipeLoader::Parse(recipe, "test.json"), "test", RATE);
}

// Rising zero crossings per second over a stretch of samples.
float MeasuredFrequency(const AudioClip& clip, int64_t from, int64_t to) {
  int crossings = 0;
  for (int64_t i = from + 1; i < to; ++i) {
    if (clip.Sample(i - 1, 0) < 0.0f && clip.Sample(i, 0) >= 0.0f) ++crossings;
  }
  // One crossing more or less shifts the result by RATE / (to - from): 1 Hz over a whole second,
  // but 20 Hz over RATE / 20 samples, which is why the slide test allows 25.
  return static_cast<float>(crossings) * RATE / static_cast<float>(to - from);
}

float Peak(const AudioClip& clip, int64_t from, int64_t to) {
  float peak = 0.0f;
  for (int64_t i = from; i < to; ++i) peak = std::max(peak, std::abs(clip.Sample(i, 0)));
  return peak;
}

TEST(SynthesizerTest, EveryWaveSoundsAtItsFrequency) {
  for (const char* wave : {"square", "saw", "triangle", "sine"}) {
    // The doubled braces are fmt's escape for the JSON's own; the single pair takes the wave's
    // name.
    const AudioClip clip = Make(fmt::format(
        R"({{ "voices": [ {{ "wave": "{}", "frequency": 500, "length": 1,
               "envelope": {{ "attack": 0, "release": 0 }} }} ] }})", wave));
    EXPECT_EQ(clip.Frames(), RATE) << wave;
    EXPECT_NEAR(MeasuredFrequency(clip, 0, RATE), 500.0f, 2.0f) << wave;
    // A cycle at 500 Hz is 96 samples long, so some sample lands close enough to the crest of each
    // wave.
    EXPECT_NEAR(Peak(clip, 0, RATE), 1.0f, 0.01f) << wave;
  }
}

TEST(SynthesizerTest, SlideMovesThePitchBySemitonesOverTheNote) {
  const AudioClip clip = Make(R"({ "voices": [ { "wave": "sine", "frequency": 400, "length": 1,
                                   "slide": 12, "envelope": { "attack": 0, "release": 0 } } ] })");
  // Twelve semitones over one second make the pitch 400 * 2^t. The first twentieth of the second
  // has its middle at t = 0.025, and the last one lies as far before the 800 Hz at the end.
  EXPECT_NEAR(MeasuredFrequency(clip, 0, RATE / 20), 400.0f * std::exp2(0.025f), 25.0f);
  EXPECT_NEAR(MeasuredFrequency(clip, RATE - RATE / 20, RATE), 800.0f * std::exp2(-0.025f), 25.0f);
}

TEST(SynthesizerTest, EnvelopeShapesEachNote) {
  Envelope envelope{0.1f, 0.1f, 0.5f, 0.2f};
  struct Case {
    float time, held, level;
  };
  // The level rises for 0.1 s, falls for 0.1 s to 0.5, and fades over 0.2 s once the note is let
  // go. At 0.15 s it is halfway down, at 0.75. The last case is let go at 0.05 s with a level of
  // 0.5 and is a quarter through its release at 0.1 s, so 0.5 * 0.75 = 0.375.
  for (const Case& c : {Case{0.05f, 1.0f, 0.5f}, Case{0.1f, 1.0f, 1.0f}, Case{0.15f, 1.0f, 0.75f},
                        Case{0.5f, 1.0f, 0.5f}, Case{1.1f, 1.0f, 0.25f}, Case{1.2f, 1.0f, 0.0f},
                        Case{0.1f, 0.05f, 0.375f}}) {  // let go during the attack: release from 0.5
    EXPECT_NEAR(envelope.Level(c.time, c.held), c.level, 1e-5f) << c.time << " " << c.held;
  }
}

TEST(SynthesizerTest, LengthVolumeAndLayering) {
  const AudioClip clip = Make(R"({ "volume": 0.5, "voices": [
      { "wave": "square", "frequency": 100, "length": 0.5, "volume": 0.4,
        "envelope": { "attack": 0, "release": 0.25 } },
      { "wave": "square", "frequency": 100, "start": 1, "length": 0.25, "volume": 0.8,
        "envelope": { "attack": 0, "release": 0 } } ] })");
  EXPECT_EQ(clip.Frames(), RATE * 5 / 4) << "until the last note ends";
  // Recipe and voice volumes multiply: 0.5 * 0.4 = 0.2 here, and 0.5 * 0.8 = 0.4 for the second
  // voice.
  EXPECT_NEAR(Peak(clip, 0, RATE / 2), 0.2f, 1e-5f);
  EXPECT_EQ(Peak(clip, RATE * 3 / 4 + 1, RATE), 0.0f) << "released, then silent until the next";
  EXPECT_NEAR(Peak(clip, RATE, RATE * 5 / 4), 0.4f, 1e-5f);

  const AudioClip cut = Make(R"({ "duration": 0.1, "voices": [
      { "wave": "saw", "frequency": 100, "length": 1 } ] })");
  // A given duration cuts the clip, although the voice would last a full second.
  EXPECT_EQ(cut.Frames(), RATE / 10);
}

TEST(SynthesizerTest, ALoopWrapsReleaseTailsToItsStart) {
  // A printf format whose one argument is the loop flag, so both clips differ in nothing else. The
  // finished text has to fit the 512 bytes below, or snprintf cuts it short.
  constexpr const char* RECIPE = R"({ "loop": %s, "voices": [
      { "wave": "sine", "notes": ". . . C5", "step": 0.25,
        "envelope": { "attack": 0, "release": 0.1 } } ] })";
  char text[512];
  std::snprintf(text, sizeof text, RECIPE, "true");
  const AudioClip loop = Make(text);
  std::snprintf(text, sizeof text, RECIPE, "false");
  const AudioClip once = Make(text);
  EXPECT_EQ(loop.Frames(), RATE) << "a loop lasts its steps";
  EXPECT_EQ(once.Frames(), RATE + RATE / 10) << "a one-off lasts until its tail has faded";
  // C5 sounds from 0.75 s to 1 s and fades until 1.1 s. The loop adds that last 0.1 s to its own
  // start, where the one-off still has rests.
  EXPECT_GT(Peak(loop, 0, RATE / 20), 0.1f);
  EXPECT_EQ(Peak(once, 0, RATE / 20), 0.0f);
}

TEST(SynthesizerTest, NoiseIsBroadbandAndTheSameEveryTime) {
  constexpr std::string_view RECIPE = R"({ "voices": [
      { "wave": "noise", "frequency": 24000, "length": 0.5 } ] })";
  const AudioClip a = Make(RECIPE);
  const AudioClip b = Make(RECIPE);
  // Two separate renders have to match exactly, so the noise may not depend on state left over
  // from an earlier call.
  EXPECT_TRUE(std::equal(a.Samples().begin(), a.Samples().end(), b.Samples().begin()));
  const float bright = MeasuredFrequency(a, 0, RATE / 2);
  EXPECT_GT(bright, 4000.0f);

  const AudioClip dull = Make(R"({ "voices": [
      { "wave": "noise", "frequency": 24000, "length": 0.5, "lowpass": 200 } ] })");
  EXPECT_LT(MeasuredFrequency(dull, 0, RATE / 2), bright / 3) << "the low-pass takes the highs out";
}

}  // namespace
}  // namespace audio
