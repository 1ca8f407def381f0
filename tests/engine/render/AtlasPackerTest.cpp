/*
 * Checks the shelf packer by its promises, not by exact positions: rectangles lie inside their
 * page, keep the padding and do not meet. One helper tests these for a whole result, and the tests
 * feed it random sizes and sizes that overflow a page. The last test goes through SpriteRegistry
 * and compares the pixels in the atlas with the source frames.
 */
#include "engine/render/AtlasPacker.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "engine/render/SpriteRegistry.h"

namespace render {
namespace {

// With half-open edges, a width of 30 placed at x = 1 gives x1 = 31, the first column outside it.
struct Box {
  int page, x0, y0, x1, y1;  // half-open
};

// Compares each pair once, which is quadratic but cheap for a few hundred sizes. An ASSERT that
// fails in here leaves only this helper; the calling test goes on.
void ExpectPackedWell(const std::vector<PackSize>& sizes, const PackResult& result, int maxPage, int padding) {
  // Comes first because the loop reads a placement for each size by the same index.
  ASSERT_EQ(result.placements.size(), sizes.size());
  std::vector<Box> boxes;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const PackPlacement& p = result.placements[i];
    ASSERT_GE(p.page, 0);
    ASSERT_LT(p.page, static_cast<int>(result.pages.size()));
    const PackSize page = result.pages[static_cast<std::size_t>(p.page)];
    EXPECT_LE(page.width, maxPage);
    EXPECT_LE(page.height, maxPage);
    // Inside the page with the padding kept to the border.
    EXPECT_GE(p.x, padding) << i;
    EXPECT_GE(p.y, padding) << i;
    EXPECT_LE(p.x + sizes[i].width + padding, page.width) << i;
    EXPECT_LE(p.y + sizes[i].height + padding, page.height) << i;
    boxes.push_back({p.page, p.x, p.y, p.x + sizes[i].width, p.y + sizes[i].height});
  }
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const Box& a = boxes[i];
      const Box& b = boxes[j];
      // Rectangles on different pages may share coordinates.
      if (a.page != b.page) continue;
      // Grown by the padding, two rectangles still must not meet.
      const bool apart = a.x1 + padding <= b.x0 || b.x1 + padding <= a.x0 || a.y1 + padding <= b.y0 ||
                         b.y1 + padding <= a.y0;
      EXPECT_TRUE(apart) << "rectangles " << i << " and " << j << " overlap";
    }
  }
}

TEST(AtlasPackerTest, RandomSizesFitWithoutOverlapOnOnePage) {
  // The fixed seed keeps the sizes the same from run to run, so a failure can be repeated.
  std::mt19937 random(3);
  std::uniform_int_distribution<int> side(1, 48);
  std::vector<PackSize> sizes;
  for (int i = 0; i < 200; ++i) sizes.push_back({side(random), side(random)});
  // Even 200 squares of side 48 would fit: with padding 20 go on a shelf, and ten shelves take
  // about 490 of 1024 pixels. One page must therefore be enough.
  const PackResult result = PackShelves(sizes, 1024, 1);
  EXPECT_EQ(result.pages.size(), 1u);
  ExpectPackedWell(sizes, result, 1024, 1);
}

TEST(AtlasPackerTest, OverflowOpensMorePages) {
  const std::vector<PackSize> sizes(40, PackSize{30, 30});
  // Across a page, 1 + 30 + 1 + 30 + 1 = 63 pixels fit in 64 and a third square does not. Four
  // squares a page make ten pages for 40.
  const PackResult result = PackShelves(sizes, 64, 1);  // two 30x30 per shelf, two shelves a page
  EXPECT_EQ(result.pages.size(), 10u);
  ExpectPackedWell(sizes, result, 64, 1);
}

TEST(AtlasPackerTest, RejectsWhatCannotFitAPage) {
  // A width of 63 needs 65 with padding on both sides, one more than the page has.
  EXPECT_THROW(PackShelves(std::vector<PackSize>{{63, 10}}, 64, 1), std::invalid_argument);
  EXPECT_THROW(PackShelves(std::vector<PackSize>{{0, 10}}, 64, 1), std::invalid_argument);
  // No input means no pages, not one blank page.
  EXPECT_TRUE(PackShelves({}, 64, 1).pages.empty());
}

TEST(AtlasPackerTest, RegistryCopiesFramesToTheirAtlasRectangles) {
  const auto frames = ParsePixelArt(
      "palette . transparent r #ff0000 g #00ff00\n"
      "frame tall 1x3\nr\nr\nr\n"
      "frame wide 2x1\ngg\n",
      "t.sprites");
  TextureBank bank;
  SpriteRegistry registry(bank);
  registry.AddSheet(frames);
  for (const char* name : {"tall", "wide"}) {
    const Sprite& s = registry.Get(name);
    const Image& atlas = bank.Get(s.atlas);
    const Image& source = frames[std::string_view(name) == "tall" ? 0 : 1].image;
    for (int y = 0; y < s.rect.height; ++y) {
      for (int x = 0; x < s.rect.width; ++x) {
        // Compares all four channels, so a wrong alpha fails as well.
        EXPECT_EQ(std::memcmp(atlas.Pixel(s.rect.x + x, s.rect.y + y), source.Pixel(x, y), 4), 0) << name;
      }
    }
    // Texture coordinates are fractions of the atlas; times its size they must land on the
    // rectangle's left edge (x) and bottom edge (w).
    EXPECT_FLOAT_EQ(s.uv.x * atlas.width, static_cast<float>(s.rect.x));
    EXPECT_FLOAT_EQ(s.uv.w * atlas.height, static_cast<float>(s.rect.y + s.rect.height));
  }
}

}  // namespace
}  // namespace render
