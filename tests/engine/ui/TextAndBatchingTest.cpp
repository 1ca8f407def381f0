/*
 * Checks how a UI text turns into quads and how the batcher groups quads into draw calls. The text
 * tests skip the batcher: they lay out the canvas, mesh one text with MeshOf and pick its quads
 * out by texture with QuadsOf. The batching tests submit the whole layout through a UiBatcher and
 * a Renderer, then read the frame's statistics or its recorded batches. Sprites and fonts share
 * one TextureBank, so their texture numbers can be compared. Layout has to run before meshing or
 * submitting, and again after widgets are added or moved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "UiTestSupport.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphPages.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBatcher.h"
#include "support/RecordingBackend.h"

namespace {

using namespace uitest;
using scene::GameObject;

class TextAndBatchingTest : public UiTest {
 protected:
  // The base fixture goes first because it starts the application and scene loop. A failed ASSERT
  // here makes gtest skip the test body, so no test measures glyphs without a font.
  void SetUp() override {
    UiTest::SetUp();
    sprites.LoadFolder(HH_DATA_DIR "/Sprites");
    ASSERT_TRUE(fonts.Get(20, 0, false)) << "the test font must open";
  }

  // Meshes one text as the batcher would, for a rect laid out on the given screen.
  ui::UiMesh MeshOf(ui::Text& text) {
    const ui::RectTransform& rect = *text.GetComponent<ui::RectTransform>();
    // The length of the transform's y column is how many screen pixels one canvas unit covers: 2
    // on a 1080x1920 screen, since the canvas matches a width of 540. Taking the length drops the
    // sign of a flipped axis.
    ui::GraphicContext context{rect.RectMin(), rect.RectMax(), 1.0f, glm::length(rect.LocalToScreen().y), &fonts, {}};
    ui::UiMesh mesh;
    mesh.SetTransform(rect.LocalToScreen());
    text.BuildMesh(mesh, context);
    return mesh;
  }

  ui::Text& MakeText(GameObject& parent, const std::string& content, float2 size) {
    ui::Text& text = Rect(parent, "Text", {0, 0}, size).GetGameObject().AddComponent<ui::Text>();
    text.text = content;
    text.fontSize = 20.0f;
    return text;
  }

  // Declared before the sprites and fonts, which are constructed from it; members are also
  // destroyed in reverse order, so the bank outlives both.
  render::TextureBank textures;
  render::SpriteRegistry sprites{textures};
  render::FontLibrary fonts{HH_FONT_FILE, textures};
};

// Starts inside out, so the first vertex replaces both corners: a vertex at x 12 makes min and max
// both 12.
struct Box {
  float2 min{1e9f}, max{-1e9f};
};

// Returns the bounds of each quad drawn from one texture, in drawing order. It takes four vertices
// at a time, so a piece's vertexCount must be a multiple of four. The corners may come in any
// order, because min and max sort them out.
std::vector<Box> QuadsOf(const ui::UiMesh& mesh, int texture) {
  std::vector<Box> boxes;
  for (const ui::UiPiece& piece : mesh.Pieces()) {
    if (piece.texture != texture) continue;
    for (std::uint32_t v = piece.firstVertex; v < piece.firstVertex + piece.vertexCount; v += 4) {
      Box b;
      for (std::uint32_t k = v; k < v + 4; ++k) {
        const SDL_FPoint p = mesh.Vertices()[k].position;
        b.min = glm::min(b.min, float2(p.x, p.y));
        b.max = glm::max(b.max, float2(p.x, p.y));
      }
      boxes.push_back(b);
    }
  }
  return boxes;
}

// The three screens scale the canvas by 1, 2 and 1.5, so text of size 20 becomes 20, 40 and 30
// pixels. Glyphs stretched from a single size would fail on at least two of them.
TEST_F(TextAndBatchingTest, GlyphsAreRasterisedAtTheirSizeOnScreen) {
  GameObject& root = MakeCanvas().GetGameObject();
  ui::Text& text = MakeText(root, "Hg", {200, 60});
  for (const float2 screen : {float2(540, 960), float2(1080, 1920), float2(810, 1440)}) {
    SCOPED_TRACE(screen.x);
    Layout(screen);
    const ui::UiMesh mesh = MeshOf(text);
    ASSERT_FALSE(mesh.Pieces().empty());
    const ui::UiPiece& piece = mesh.Pieces()[0];
    for (std::uint32_t v = piece.firstVertex; v < piece.firstVertex + piece.vertexCount; v += 4) {
      const SDL_Vertex& topLeft = mesh.Vertices()[v];
      // Vertices 0 and 2 of a quad are opposite corners; unlike QuadsOf, this check depends on
      // that order.
      const SDL_Vertex& bottomRight = mesh.Vertices()[v + 2];
      // Texture coordinates are fractions of the page, so multiplying by the page size gives the
      // glyph's height in texels.
      const float texels = (bottomRight.tex_coord.y - topLeft.tex_coord.y) * render::GlyphPages::PAGE_SIZE;
      EXPECT_NEAR(bottomRight.position.y - topLeft.position.y, texels, 0.01f) << "one texel per screen pixel";
    }
  }
}

// On the default screen the 300x100 rect is centred on (270, 480), so it spans x 120 to 420; the
// expected edges below come from that.
TEST_F(TextAndBatchingTest, AlignmentWrappingAndInlineSprites) {
  GameObject& root = MakeCanvas().GetGameObject();
  ui::Text& text = MakeText(root, "12", {300, 100});
  text.alignment = ui::TextAlign::Right;
  Layout();
  const int page = fonts.WhitePatch().texture;
  auto glyphs = QuadsOf(MeshOf(text), page);
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_NEAR(glyphs[1].max.x, 270 + 150, 3.0f) << "right-aligned: ends at the rect's right edge";
  EXPECT_NEAR((glyphs[0].min.y + glyphs[0].max.y) * 0.5f, 480, 4.0f) << "and centred vertically";

  text.text = "one two three four five six seven eight nine ten";
  text.alignment = ui::TextAlign::TopLeft;
  text.wrap = true;
  std::set<int> lineTops;
  for (const Box& b : QuadsOf(MeshOf(text), page)) {
    EXPECT_LE(b.max.x, 270 + 150 + 1.0f) << "wrapped inside the rect";
    EXPECT_GE(b.min.x, 270 - 150 - 1.0f);
    // Bottom edges are rounded to steps of 10 pixels, so 448 and 452 both count as 45 and a small
    // difference in height adds no entry.
    lineTops.insert(static_cast<int>(std::lround(b.max.y / 10.0f)));
  }
  EXPECT_GE(lineTops.size(), 2u);

  const render::Sprite& coin = sprites.Get(sprites.Names().front());
  // The number in a sprite tag indexes this list. With one entry, 0 finds the coin and 1, used at
  // the end, is out of range.
  text.sprites = {coin};
  text.wrap = false;
  text.text = "<sprite=0>12";
  const ui::UiMesh mesh = MeshOf(text);
  const auto icons = QuadsOf(mesh, coin.atlas);
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_NEAR(icons[0].max.y - icons[0].min.y, 20.0f, 0.01f) << "as tall as the font size";
  EXPECT_LT(icons[0].max.x, QuadsOf(mesh, page)[0].min.x + 1.0f) << "in front of the number";
  text.text = "<size=65><sprite=1>";
  EXPECT_TRUE(QuadsOf(MeshOf(text), coin.atlas).empty()) << "a sprite the text lacks draws nothing";
}

// One panel plus seven rows of button, label, icon and bar makes 29 graphics, drawn from only two
// kinds of texture.
TEST_F(TextAndBatchingTest, APanelOfThirtyWidgetsTakesAHandfulOfDrawCalls) {
  ui::Canvas& canvas = MakeCanvas();
  GameObject& root = canvas.GetGameObject();
  const std::vector<std::string> names = sprites.Names();
  ui::Image& panel = Rect(root, "Panel", {0, 0}, {500, 900}).GetGameObject().AddComponent<ui::Image>();
  panel.color = float4(0.2f, 0.2f, 0.3f, 1.0f);
  GameObject& holder = panel.GetGameObject();
  int widgets = 1, clicks = 0;
  for (int row = 0; row < 7; ++row) {
    // Rows sit 110 apart, from 350 down to -310. Buttons are 90 tall, so neighbouring rows leave a
    // gap of 20 and do not overlap.
    const float y = 350.0f - static_cast<float>(row) * 110.0f;
    ui::Button& button = MakeButton(holder, "Button", {60, y}, {300, 90}, clicks);
    MakeText(button.GetGameObject(), "Upgrade " + std::to_string(row), {280, 80});
    ui::Image& icon = Rect(holder, "Icon", {-170, y}, {80, 80}).GetGameObject().AddComponent<ui::Image>();
    // The modulo starts the names over when the folder has fewer than seven sprites.
    icon.sprite = sprites.Get(names[static_cast<std::size_t>(row) % names.size()]);
    ui::Image& bar = Rect(holder, "Bar", {60, y - 35}, {280, 10}).GetGameObject().AddComponent<ui::Image>();
    bar.type = ui::ImageType::Filled;
    bar.fillAmount = 0.5f;
    widgets += 4;
  }
  ASSERT_GE(widgets, 29);

  render::NullBackend backend;
  render::Renderer renderer(backend, textures, &fonts);
  ui::UiBatcher batcher;
  Layout();
  batcher.Submit(layout, renderer);
  const render::FrameStats stats = renderer.Render();
  EXPECT_EQ(layout.GraphicCount(), widgets);
  // The plain images and the labels share the glyph page; the icons share the sprite atlas.
  EXPECT_LE(stats.drawCalls, 3) << stats.items << " meshes";

  // A label laid over an icon must still draw over it, even though it costs a call.
  ui::Text& count = MakeText(holder, "x2", {80, 80});
  // Placed exactly on the first row's icon. The label cannot join the earlier glyph batch without
  // slipping under the icon, hence exactly one more draw call.
  count.GetComponent<ui::RectTransform>()->anchoredPosition = {-170, 350};
  Layout();
  batcher.Submit(layout, renderer);
  EXPECT_EQ(renderer.Render().drawCalls, stats.drawCalls + 1);
}

// Draws three squares over one another from alternating textures, as an outlined text does when
// its outline glyph sits on one glyph page and its fill on another.
class LayeredSquares : public ui::Graphic {
 public:
  int first = 0, second = 0;
  void BuildMesh(ui::UiMesh& mesh, const ui::GraphicContext&) override {
    // The squares cover the same area, so their order decides what is seen; merging the two that
    // share a texture would change which one ends on top.
    for (int texture : {first, second, first}) mesh.AxisQuad(texture, {0, 0}, {40, 40}, float4(0, 0, 1, 1), color);
  }
};

TEST_F(TextAndBatchingTest, AGraphicDrawingFromSeveralTexturesKeepsItsOwnOrder) {
  ui::Canvas& canvas = MakeCanvas();
  LayeredSquares& squares = Rect(canvas.GetGameObject(), "Squares", {0, 0}, {40, 40}).GetGameObject().AddComponent<LayeredSquares>();
  squares.first = fonts.WhitePatch().texture;
  squares.second = sprites.Get(sprites.Names().front()).atlas;
  // With equal textures the order check would say nothing about keeping layers apart.
  ASSERT_NE(squares.first, squares.second);
  support::RecordingBackend backend;
  render::Renderer renderer(backend, textures, &fonts);
  ui::UiBatcher batcher;
  Layout();
  batcher.Submit(layout, renderer);
  renderer.Render();
  std::vector<int> drawn;
  for (const render::Batch& batch : backend.last.batches) drawn.push_back(batch.texture);
  EXPECT_EQ(drawn, (std::vector<int>{squares.first, squares.second, squares.first}));
}

}  // namespace
