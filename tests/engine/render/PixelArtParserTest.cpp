/*
 * Tests the text format for sprites from the parser up to the folder loader. Good text is checked
 * frame by frame; broken text is checked by the file and line at the start of the error and a
 * fragment of its message. The registry tests add that a sheet or folder with an error in it
 * leaves nothing behind, and the last one loads the game's own sprites.
 */
#include "engine/render/PixelArtParser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/SpriteRegistry.h"

namespace render {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Copies the four channels into an array, so that one comparison covers them all and a failure
// prints them.
std::array<int, 4> PixelAt(const Image& image, int x, int y) {
  const std::uint8_t* p = image.Pixel(x, y);
  return {p[0], p[1], p[2], p[3]};
}

TEST(PixelArtParserTest, ReadsPalettesFramesPivotsAndPixelsPerUnit) {
  const auto frames = ParsePixelArt(
      "# two frames\n"
      "palette . transparent  k #102030\n"
      "palette w #ffffff80\n"
      "ppu 8\n"
      "frame a 3x2\n"
      "k.w\n"
      "wwk\n"
      "\n"
      "frame b 1x1 pivot 0.5 0 ppu 32\n"
      "k\n",
      "test.sprites");
  ASSERT_EQ(frames.size(), 2u);
  const PixelArtFrame& a = frames[0];
  EXPECT_EQ(a.name, "a");
  EXPECT_EQ(a.image.width, 3);
  EXPECT_EQ(a.image.height, 2);
  // The ppu line applies to the frames after it, while frame b overrides it with its own 32.
  EXPECT_EQ(a.pixelsPerUnit, 8.0f);
  EXPECT_EQ(a.pivot, float2(0.5f, 0.5f));
  EXPECT_EQ(a.line, 5);
  EXPECT_EQ(PixelAt(a.image, 0, 0), (std::array<int, 4>{0x10, 0x20, 0x30, 255}));
  EXPECT_EQ(PixelAt(a.image, 1, 0), (std::array<int, 4>{0, 0, 0, 0}));
  // Eight hex digits include alpha, 0x80 here; the six digits of k leave it at 255.
  EXPECT_EQ(PixelAt(a.image, 2, 0), (std::array<int, 4>{255, 255, 255, 0x80}));
  // The k that ends the second text row is found at y = 1, so rows run from the top down.
  EXPECT_EQ(PixelAt(a.image, 2, 1), (std::array<int, 4>{0x10, 0x20, 0x30, 255}));
  EXPECT_EQ(frames[1].pivot, float2(0.5f, 0.0f));
  EXPECT_EQ(frames[1].pixelsPerUnit, 32.0f);
}

struct BadArt {
  const char* what;
  const char* text;
  const char* where;    // "file:line:"
  const char* message;  // a fragment of the rest
};

// Shows the case by its short name when GoogleTest prints the parameter.
void PrintTo(const BadArt& bad, std::ostream* out) { *out << bad.what; }

class PixelArtErrorTest : public ::testing::TestWithParam<BadArt> {};

TEST_P(PixelArtErrorTest, NamesTheFileAndLine) {
  const BadArt& bad = GetParam();
  // Caught by hand because two parts of the message are checked. An exception of another type is
  // not caught here and makes GoogleTest fail the test.
  try {
    ParsePixelArt(bad.text, "bad.sprites");
    FAIL() << bad.what << ": no error";
  } catch (const PixelArtError& e) {
    EXPECT_THAT(e.what(), StartsWith(bad.where)) << bad.what;
    EXPECT_THAT(e.what(), HasSubstr(bad.message)) << bad.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PixelArtErrorTest,
    ::testing::Values(
        BadArt{"letter not in the palette", "palette . transparent k #000000\nframe a 2x2\nk.\nkq\n",
               "bad.sprites:4:", "column 2: character 'q' is not in the palette"},
        BadArt{"size without x", "palette k #000000\nframe a 16\nk\n", "bad.sprites:2:", "bad frame size '16'"},
        BadArt{"zero size", "palette k #000000\nframe a 0x4\n", "bad.sprites:2:", "bad frame size '0x4'"},
        BadArt{"short row", "palette k #000000\nframe a 3x1\nkk\n", "bad.sprites:3:", "row has 2 characters"},
        BadArt{"missing rows", "palette k #000000\nframe a 1x3\nk\nk\n", "bad.sprites:2:", "has 2 of 3 rows"},
        BadArt{"bad colour", "palette k #00000g\n", "bad.sprites:1:", "bad colour '#00000g'"},
        BadArt{"long palette key", "palette kk #000000\n", "bad.sprites:1:", "palette key 'kk'"},
        BadArt{"odd palette", "palette k\n", "bad.sprites:1:", "pairs"},
        BadArt{"unknown keyword", "\n\nsprite a 1x1\n", "bad.sprites:3:", "unknown keyword 'sprite'"},
        BadArt{"bad pivot", "palette k #000000\nframe a 1x1 pivot x 0\nk\n", "bad.sprites:2:", "bad pivot"},
        BadArt{"pivot not finite", "palette k #000000\nframe a 1x1 pivot nan 0\nk\n", "bad.sprites:2:", "bad pivot"},
        BadArt{"pixels per unit not finite", "ppu inf\n", "bad.sprites:1:", "bad pixels per unit 'inf'"},
        BadArt{"pixels per unit beyond float", "ppu 1e39\n", "bad.sprites:1:", "bad pixels per unit '1e39'"},
        // Refused before the image is made: this one would take 64 GiB.
        BadArt{"frame larger than an atlas", "palette k #000000\nframe a 131072x131072\nk\n", "bad.sprites:2:",
               "larger than an atlas page holds (2046x2046)"},
        BadArt{"frame just larger than an atlas", "frame a 2047x1\n", "bad.sprites:1:", "larger than an atlas page"}),
    [](const ::testing::TestParamInfo<BadArt>& param) {
      // GoogleTest accepts only letters, digits and underscores in these names and needs them to
      // be unique, so "size without x" becomes size_without_x. Two descriptions that differ only
      // in punctuation would clash.
      std::string name = param.param.what;
      // The cast matters because isalnum is undefined for negative char values.
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(PixelArtParserTest, DuplicateNamesAcrossFilesNameBothPlaces) {
  TextureBank bank;
  SpriteRegistry registry(bank);
  registry.AddSheet(ParsePixelArt("palette k #000000\nframe a 1x1\nk\n", "one.sprites"));
  const auto second = ParsePixelArt("palette k #000000\n\nframe b 1x1\nk\nframe a 1x1\nk\n", "two.sprites");
  try {
    registry.AddSheet(second);
    FAIL() << "no error";
  } catch (const PixelArtError& e) {
    EXPECT_THAT(e.what(), StartsWith("two.sprites:5:"));
    EXPECT_THAT(e.what(), HasSubstr("already defined at one.sprites:2"));
  }
  EXPECT_EQ(registry.Find("b"), nullptr) << "a rejected sheet adds nothing";
  // The one texture is the atlas of the first sheet.
  EXPECT_EQ(bank.Count(), 1);
}

TEST(PixelArtParserTest, AFileWithoutFramesIsRefused) {
  const auto file = std::filesystem::path(::testing::TempDir()) / "render_empty.sprites";
  // The temporary stream closes at the end of the statement, so the text is on disk before it is
  // loaded.
  std::ofstream(file) << "# nothing yet\npalette k #000000\n";
  // The fault belongs to the whole file, so the message has the path but no line number.
  EXPECT_THAT([&] { LoadPixelArtFile(file.string()); },
              ::testing::ThrowsMessage<PixelArtError>(HasSubstr(file.string() + ": holds no frames")));
  std::filesystem::remove(file);
}

TEST(PixelArtParserTest, BrokenFileInTheFolderIsNamedWithItsPath) {
  const auto folder = std::filesystem::path(::testing::TempDir()) / "render_bad_sprites";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "good.sprites") << "palette k #000000\nframe a 1x1\nk\n";
  std::ofstream(folder / "bad.sprites") << "palette k #000000\nframe b 2x1\nkz\n";
  // Not a sprite sheet by its extension; the error must still be the one from bad.sprites.
  std::ofstream(folder / "notes.txt") << "not sprites\n";
  TextureBank bank;
  SpriteRegistry registry(bank);
  try {
    registry.LoadFolder(folder);
    FAIL() << "no error";
  } catch (const PixelArtError& e) {
    EXPECT_EQ(std::string(e.what()).rfind((folder / "bad.sprites").string() + ":3:", 0), 0u) << e.what();
  }
  // The good sheet is not kept either, so a folder loads completely or not at all.
  EXPECT_EQ(registry.SpriteCount(), 0);
  std::filesystem::remove_all(folder);
}

TEST(PixelArtParserTest, GameSpritesLoadWithTheExpectedFrames) {
  TextureBank bank;
  SpriteRegistry registry(bank);
  registry.LoadFolder(HH_DATA_DIR "/Sprites");
  for (const char* name :
       {"player_idle_0", "player_idle_1", "player_run_0", "player_run_1", "player_run_2", "player_run_3",
        "potato_walk_0", "potato_walk_1", "potato_dead_0", "potato_dead_1", "potato_tdamage_0", "exp_orb_0",
        "bg_grass_0"}) {
    const Sprite* sprite = registry.Find(name);
    ASSERT_NE(sprite, nullptr) << name;
    EXPECT_TRUE(sprite->IsValid()) << name;
  }
  // The player is about one world unit tall.
  EXPECT_FLOAT_EQ(registry.Get("player_idle_0").WorldSize().y, 1.0f);
  // Get throws for an unknown name, whereas Find returns null, as the loop above relies on.
  EXPECT_THROW(registry.Get("no_such_sprite"), core::DataError);
}

}  // namespace
}  // namespace render
