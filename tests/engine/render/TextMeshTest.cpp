/*
 * Builds text meshes from a real font and checks their quads, colours, batching and measured size.
 * AppendText is called directly with a DrawList where single vertices matter; the renderer test
 * goes through a NullBackend and reads the frame's counts instead. Glyphs reach the TextureBank
 * through a FontLibrary, so a bank is created before the fonts in each test.
 */
#include "engine/render/TextMesh.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Renderer.h"

namespace render {
namespace {

// The box starts inside out, so the first vertex replaces all four values. A command without
// vertices would leave x0 greater than x1.
struct Bounds {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};

// Gives the screen-space box of one command, whose vertices are a contiguous run in the list's
// shared array. With y growing downwards, y0 is the top edge.
Bounds BoundsOf(const DrawList& list, std::size_t command) {
  const DrawCommand& c = list.Commands()[command];
  Bounds b;
  for (std::uint32_t i = c.firstVertex; i < c.firstVertex + c.vertexCount; ++i) {
    const SDL_FPoint p = list.Vertices()[i].position;
    b.x0 = std::min(b.x0, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x);
    b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

TEST(TextMeshTest, DamageNumberIsCentredOnItsPointWithTheOutlineBehind) {
  TextureBank bank;
  FontLibrary fonts(HH_FONT_FILE, bank);
  DrawList list;
  TextStyle style;  // centred, outlined
  AppendText(list, fonts, "128", float2(200.0f, 300.0f), 40.0f, style, DrawPass::World);
  ASSERT_EQ(list.Commands().size(), 2u) << "outline mesh, then fill mesh";
  // Three glyphs with four vertices each make 12, once for the outline and once for the fill.
  EXPECT_EQ(list.Commands()[0].vertexCount, 12u);
  EXPECT_EQ(list.Commands()[1].vertexCount, 12u);
  EXPECT_EQ(list.Commands()[0].texture, list.Commands()[1].texture) << "all sizes share glyph pages";
  EXPECT_LT(list.Vertices()[0].color.r, 60) << "outline is dark";
  // The outline mesh takes vertices 0 to 11, so 12 is the first of the fill. Being added first is
  // what puts the outline behind.
  EXPECT_EQ(list.Vertices()[12].color.r, 255) << "fill is white";

  const Bounds fill = BoundsOf(list, 1);
  EXPECT_NEAR((fill.x0 + fill.x1) * 0.5f, 200.0f, 4.0f);
  EXPECT_NEAR((fill.y0 + fill.y1) * 0.5f, 300.0f, 8.0f);
  EXPECT_LT(fill.y1 - fill.y0, 44.0f);
  const float2 measured = MeasureText(fonts, "128", 40.0f);
  EXPECT_NEAR(measured.x, fill.x1 - fill.x0, 6.0f);
  EXPECT_EQ(measured.y, 40.0f);
  EXPECT_EQ(MeasureText(fonts, "1\n22", 40.0f).y, 80.0f) << "one line height per line";
  // The width is that of the widest line: "22" decides it, not the "1" above.
  EXPECT_GT(MeasureText(fonts, "1\n22", 40.0f).x, MeasureText(fonts, "1", 40.0f).x);
  const Bounds outline = BoundsOf(list, 0);
  EXPECT_LT(outline.x0, fill.x0);
  EXPECT_GT(outline.x1, fill.x1);
}

TEST(TextMeshTest, RendererPlacesWorldTextThroughTheCameraAndScreenTextAsGiven) {
  TextureBank bank;
  FontLibrary fonts(HH_FONT_FILE, bank);
  NullBackend backend;
  Renderer renderer(backend, bank, &fonts);
  TextStyle style;
  // Without an outline each text is a single mesh, so "7" and "60" give three quads, the 12
  // vertices expected below.
  style.outline = false;
  renderer.DrawWorldText("7", float3(1.0f, 1.0f, 0.0f), style);
  style.size = 50.0f;
  style.anchor = float2(0.0f, 0.0f);
  renderer.DrawScreenText("60", float2(50.0f, 50.0f), style);
  const FrameStats stats = renderer.Render();
  EXPECT_EQ(stats.items, 2);
  EXPECT_EQ(stats.drawCalls, 1) << "text of every size shares one glyph page";
  EXPECT_EQ(stats.vertices, 12);
}

// Quads are counted per decoded character, not per byte: the first text has five bytes but three
// characters. The lone 0xff becomes one replacement glyph, and the cut-off three-byte sequence
// becomes two, one for each byte left.
TEST(TextMeshTest, DecodesUtf8AndShowsBrokenBytesAsReplacements) {
  TextureBank bank;
  FontLibrary fonts(HH_FONT_FILE, bank);
  TextStyle style;
  style.outline = false;
  for (const auto& [text, quads] : std::vector<std::pair<std::string, std::uint32_t>>{
           {"\xc3\xa9t\xc3\xa9", 3}, {"a\xff", 2}, {"\xe2\x82", 2}, {"a b", 2}}) {
    DrawList list;
    AppendText(list, fonts, text, float2(0.0f), 30.0f, style, DrawPass::Screen);
    ASSERT_EQ(list.Commands().size(), 1u) << text;  // one quad per visible glyph; spaces only advance
    EXPECT_EQ(list.Commands()[0].vertexCount, 4 * quads) << text;
  }
}

TEST(TextMeshTest, MissingFontIsLoggedAndTextSkipped) {
  // Capturing starts before the font library exists, so the error is seen whether it is logged on
  // construction or on first use.
  core::LogCapture log;
  TextureBank bank;
  FontLibrary fonts("/nonexistent/font.ttf", bank);
  DrawList list;
  AppendText(list, fonts, "5", float2(0.0f), 30.0f, TextStyle{}, DrawPass::World);
  AppendText(list, fonts, "6", float2(0.0f), 30.0f, TextStyle{}, DrawPass::World);
  EXPECT_TRUE(list.Commands().empty());
  EXPECT_TRUE(log.Contains("cannot open font /nonexistent/font.ttf"));
  const auto entries = log.Entries();
  // Two texts were requested, yet one entry is expected. It counts errors of all kinds, so a
  // second, different error would fail the test too.
  EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                          [](const core::LogEntry& e) { return e.level == core::LogLevel::Error; }),
            1)
      << "logged once, not every frame";
}

}  // namespace
}  // namespace render
