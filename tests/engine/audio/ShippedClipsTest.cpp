/*
 * Checks the recipes in the data folder after loading and synthesis, and how ClipBank treats other
 * sample rates and bad folders. The shipped recipes are loaded together into a bank and looked up
 * by name, which is the file's stem. The test that needs broken recipes builds its own folder
 * under the temp directory, so the shipped data is only read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/ClipBank.h"
#include "engine/audio/RecipeError.h"
#include "engine/audio/SynthRecipeLoader.h"

namespace audio {
namespace {

const std::filesystem::path RECIPES = std::filesystem::path(HH_DATA_DIR) / "Audio";

TEST(ShippedClipsTest, EveryClipTheGameNeedsIsThere) {
  const ClipBank bank = ClipBank::LoadRecipes(RECIPES);
  for (const char* name : {"enemy_death", "explosion", "level_up", "win", "lose", "button_click", "boomerang", "kunai",
                           "music_game", "music_home"}) {
    EXPECT_NE(bank.Find(name), nullptr) << name;
  }
}

TEST(ShippedClipsTest, EveryClipIsAudibleAndNeverClips) {
  const ClipBank bank = ClipBank::LoadRecipes(RECIPES);
  // An empty bank would otherwise pass, as the loop below would have nothing to check.
  ASSERT_FALSE(bank.Names().empty());
  for (const std::string& name : bank.Names()) {
    const ClipPtr clip = bank.Find(name);
    float peak = 0.0f;
    double energy = 0.0;
    for (float s : clip->Samples()) {
      peak = std::max(peak, std::abs(s));
      // Summed in double because a music clip has so many samples that small squares would be lost
      // in a float total.
      energy += static_cast<double>(s) * static_cast<double>(s);
    }
    const double rms = std::sqrt(energy / static_cast<double>(clip->Samples().size()));
    EXPECT_LE(peak, 1.0f) << name;
    EXPECT_GT(peak, 0.1f) << name;
    // The peak alone would accept a clip that is a single click in near silence; the RMS level
    // asks for sound over its whole length.
    EXPECT_GT(rms, 0.01) << name;
    EXPECT_EQ(clip->SampleRate(), DEVICE_SAMPLE_RATE) << name;
  }
}

TEST(ShippedClipsTest, MusicLoopsAndEffectsAreShort) {
  const ClipBank bank = ClipBank::LoadRecipes(RECIPES);
  // The folder itself is walked, so a new recipe is covered without a change here. Its name sets
  // the rule: a music_ recipe has to loop and any other must not.
  for (const auto& entry : std::filesystem::directory_iterator(RECIPES)) {
    const std::string name = entry.path().stem().string();
    const bool music = name.starts_with("music_");
    EXPECT_EQ(SynthRecipeLoader::Load(entry.path()).loop, music) << name;
    const float length = bank.Find(name)->Length();
    if (music) {
      // Long enough not to be heard looping, and no short phrase said over and over: the tune's
      // first eighth and its second differ.
      EXPECT_GE(length, 30.0f) << name;
      const SynthRecipe recipe = SynthRecipeLoader::Load(entry.path());
      // The first voice in the file is taken as the tune, so the order of voices in a music recipe
      // matters here.
      const std::vector<SynthNote>& tune = recipe.voices.front().notes;
      const auto phrase = [&](float from) {
        std::vector<std::pair<float, float>> notes;  // pitch, start within the phrase
        for (const SynthNote& note : tune) {
          // The window is half open, so a note on the border belongs to the later phrase alone.
          // Starts are stored relative to the window, which makes a repeated phrase compare equal:
          // in a 32 s clip, a note at 5 s is stored as 1 s in the second phrase.
          if (note.start >= from && note.start < from + length / 8.0f) notes.emplace_back(note.frequency, note.start - from);
        }
        return notes;
      };
      EXPECT_NE(phrase(0.0f), phrase(length / 8.0f)) << name;
    } else {
      EXPECT_LT(length, 3.0f) << name;
    }
  }
}

TEST(ClipBankTest, BringsClipsToTheMixerRateAndReportsBadFolders) {
  ClipBank bank;
  bank.Add(AudioClip("cd", 2, 44100, std::vector<float>(44100 * 2, 0.25f)));
  const ClipPtr clip = bank.Find("cd");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->SampleRate(), DEVICE_SAMPLE_RATE);
  // One second at 44100 Hz has to stay one second, so the frame count becomes the device rate.
  EXPECT_EQ(clip->Frames(), DEVICE_SAMPLE_RATE);
  EXPECT_EQ(clip->Channels(), 2);
  // The last frame is where a resampler has no next input frame to read, and the level must hold
  // there too.
  EXPECT_FLOAT_EQ(clip->Sample(DEVICE_SAMPLE_RATE - 1, 1), 0.25f);
  EXPECT_EQ(bank.Find("dvd"), nullptr);

  EXPECT_THROW(ClipBank::LoadRecipes(RECIPES / "no_such_folder"), RecipeError);
}

// A recipe the game asks for is a file of that name or the load fails naming it: a folder or a
// pipe in its place, or no recipe at all, would leave the sound out without a word.
TEST(ClipBankTest, ARecipeInPlaceOfWhichIsNoFileOrNothingStopsTheLoadNamingIt) {
  const auto folder = std::filesystem::path(::testing::TempDir()) / "clip_bank_recipes";
  // The path is the same on every run, and mkfifo fails on a name that exists, so leftovers of an
  // aborted run have to go first.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(RECIPES / "win.json", folder / "win.json");
  const ClipBank good = ClipBank::LoadRecipes(folder);
  EXPECT_NE(good.Require("win"), nullptr);
  // Require throws where Find would return null, and its message gives the full path at which the
  // recipe was expected.
  EXPECT_THAT([&] { good.Require("lose"); },
              testing::ThrowsMessage<RecipeError>(testing::HasSubstr((folder / "lose.json").string() + ": sound recipe not found")));

  std::filesystem::create_directory(folder / "lose.json");
  EXPECT_THAT([&] { ClipBank::LoadRecipes(folder); },
              testing::ThrowsMessage<RecipeError>(testing::HasSubstr("lose.json: not a regular file")));
  // Removed so that the next error can come from the pipe alone.
  std::filesystem::remove(folder / "lose.json");
  // Opening a pipe for reading normally blocks until a writer appears, so the loader has to check
  // the file's type before it opens it.
  ASSERT_EQ(mkfifo((folder / "kunai.json").c_str(), 0600), 0);
  EXPECT_THAT([&] { ClipBank::LoadRecipes(folder); },
              testing::ThrowsMessage<RecipeError>(testing::HasSubstr("kunai.json: not a regular file")));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace audio
