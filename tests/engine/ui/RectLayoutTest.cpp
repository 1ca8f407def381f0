/*
 * Checks where rects end up on the screen after a layout pass, under canvas scaling, anchors,
 * rotation, layout groups and a world-space canvas. Tests build rects through the shared fixture,
 * call Layout for a screen size, and compare the resulting boxes in pixels. Changes to a rect or
 * group are followed by another Layout before the boxes are read again.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/LayoutGroup.h"

namespace {

using namespace uitest;
using scene::GameObject;

class RectLayoutTest : public UiTest {};

// Compares the screen box within 0.01 pixel. Screen y runs down, so min is the top-left corner and
// max the bottom-right, the reverse of canvas y.
void ExpectBox(const ui::RectTransform& rect, float2 min, float2 max) {
  const auto [lo, hi] = ScreenBox(rect);
  EXPECT_NEAR(lo.x, min.x, 0.01f);
  EXPECT_NEAR(lo.y, min.y, 0.01f);
  EXPECT_NEAR(hi.x, max.x, 0.01f);
  EXPECT_NEAR(hi.y, max.y, 0.01f);
}

TEST_F(RectLayoutTest, CanvasScalerBlendsWidthAndHeightOnALogScale) {
  ui::CanvasScaler scaler;
  struct Case {
    float2 screen;
    float match;
    float scale;
  };
  // The reference is 540 x 960, so 1920 x 1080 gives 1920 / 540 when matching width and 1080 / 960
  // = 1.125 when matching height. In the last case the ratios are 2 and 1: halfway on a log scale
  // is 1.414, where a plain average would give 1.5.
  const Case cases[] = {
      {{540, 960}, 0.0f, 1.0f},      {{1080, 1920}, 0.5f, 2.0f},
      {{1920, 1080}, 0.0f, 1920.0f / 540.0f}, {{1920, 1080}, 1.0f, 1.125f},
      {{1080, 960}, 0.5f, std::sqrt(2.0f)},   // twice as wide, as high: halfway is the root of 2
  };
  for (const Case& c : cases) {
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ScaleFor(c.screen), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
  // In this mode the screen size has no say; the factor is returned as set.
  scaler.uiScaleMode = ui::ScaleMode::ConstantPixelSize;
  scaler.scaleFactor = 3.0f;
  EXPECT_EQ(scaler.ScaleFor({100, 100}), 3.0f);
}

TEST_F(RectLayoutTest, AnchorsHoldUnderAWideAndATallWindow) {
  ui::Canvas& canvas = MakeCanvas();
  GameObject& root = canvas.GetGameObject();
  canvas.GetGameObject().GetComponent<ui::CanvasScaler>()->matchWidthOrHeight = 1.0f;  // match height
  ui::RectTransform& corner = Rect(root, "TopRight", {-10, -10}, {100, 50});
  corner.SetAnchor({1, 1});
  corner.pivot = {1, 1};
  ui::RectTransform& bar = Rect(root, "BottomBar", {0, 0}, {0, 40});
  // The anchors span the parent's full width, so a width of 0 in the size means no difference from
  // the parent: the bar is as wide as the screen.
  bar.anchorMin = {0, 0};
  bar.anchorMax = {1, 0};
  bar.pivot = {0.5f, 0};
  ui::RectTransform& panel = Rect(root, "Panel", {0, 0}, {400, 600});
  ui::RectTransform& framed = Rect(root, "Framed", {0, 0}, {0, 0});
  // The insets are left, bottom, right and top, as the expected box below shows: 20 from the left,
  // 50 from the top, 40 from the right, 30 from the bottom.
  framed.Stretch(20, 30, 40, 50);

  for (const float2 screen : {float2(1920, 1080), float2(540, 1200)}) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    Layout(screen);
    // The canvas matches height, so 1080 / 960 gives 1.125. The corner's box then starts 110 x
    // 1.125 = 123.75 pixels from the right edge, being 10 of offset and 100 of width.
    const float s = screen.y / 960.0f;
    EXPECT_NEAR(canvas.ScaleFactor(), s, 1e-5f);
    ExpectBox(corner, {screen.x - 110 * s, 10 * s}, {screen.x - 10 * s, 60 * s});
    ExpectBox(bar, {0, screen.y - 40 * s}, {screen.x, screen.y});
    ExpectBox(panel, screen * 0.5f - float2(200, 300) * s, screen * 0.5f + float2(200, 300) * s);
    ExpectBox(framed, {20 * s, 50 * s}, {screen.x - 40 * s, screen.y - 30 * s});
  }
}

TEST_F(RectLayoutTest, ACanvasKnowsItsSizeInItsCreationStep) {
  // Done before any canvas exists, so that the UI has a last known screen size to offer the new
  // one.
  Layout({2400, 1080});
  ui::Canvas& canvas = MakeCanvas();
  // Sized for the screen the UI last laid out, before any layout of its own: the shape a
  // component choosing between matching width or height reads when it is created.
  const float2 size = canvas.GetGameObject().GetComponent<ui::RectTransform>()->Size();
  // The scale is 2400 / 540, about 4.44, which makes the canvas 540 x 243 units.
  EXPECT_NEAR(size.x / size.y, 2400.0f / 1080.0f, 1e-4f);
  EXPECT_NEAR(size.x, 540.0f, 1e-3f) << "matching the reference width";
}

TEST_F(RectLayoutTest, ScaleAndRotationTurnAboutThePivotAndFlattenedRectsTakeNoHits) {
  GameObject& root = MakeCanvas().GetGameObject();
  ui::RectTransform& rect = Rect(root, "Turned", {0, 0}, {200, 100});
  rect.pivot = {0, 0.5f};
  rect.GetGameObject().transform.localRotation = math::RotateZ(glm::half_pi<float>());
  rect.GetGameObject().transform.localScale = float3(0.5f);
  Layout();
  // 100 x 50 after scaling, turned a quarter to the left about its left edge: it points up.
  ExpectBox(rect, {245, 380}, {295, 480});
  EXPECT_TRUE(rect.ContainsScreenPoint({270, 400}));
  // This point would be inside the rect if it were scaled but not turned, as it would then reach
  // from x 270 to 370.
  EXPECT_FALSE(rect.ContainsScreenPoint({330, 480}));
  // A scale of zero leaves no area, so even the point at the pivot has to miss.
  rect.GetGameObject().transform.localScale = float3(0.0f);
  Layout();
  EXPECT_FALSE(rect.ContainsScreenPoint({270, 480}));
}

TEST_F(RectLayoutTest, LayoutGroupsPlaceRowsColumnsAndGrids) {
  GameObject& root = MakeCanvas().GetGameObject();
  ui::RectTransform& holder = Rect(root, "Holder", {0, 0}, {400, 300});
  ui::LayoutGroup& group = holder.GetGameObject().AddComponent<ui::LayoutGroup>();
  group.padding = {10, 10, 10, 10};
  group.spacing = {20, 20};
  group.childAlignment = {0, 1};  // top-left
  std::vector<ui::RectTransform*> children;
  for (int i = 0; i < 3; ++i) children.push_back(&Rect(holder.GetGameObject(), "Item", {0, 0}, {50, 40}));
  // An inactive child takes no place. Counted in, it would make the column below 220 high instead
  // of 160 and shift the items.
  Rect(holder.GetGameObject(), "Hidden", {0, 0}, {50, 40}).GetGameObject().SetActive(false);
  const float2 topLeft(270 - 200, 480 - 150);

  Layout();
  for (int i = 0; i < 3; ++i) {
    // One step is the item's width of 50 plus the spacing of 20.
    const float x = topLeft.x + 10 + static_cast<float>(i) * 70;
    ExpectBox(*children[static_cast<std::size_t>(i)], {x, topLeft.y + 10}, {x + 50, topLeft.y + 50});
  }
  group.kind = ui::LayoutKind::Column;
  group.childAlignment = {0.5f, 0.5f};
  Layout();
  // 3 x 40 + 2 x 20 = 160 high, centred in the 280 inside the padding.
  ExpectBox(*children[0], {245, 400}, {295, 440});
  // The third item starts two steps of 40 + 20 below the first: 400 + 120 = 520.
  ExpectBox(*children[2], {245, 520}, {295, 560});
  group.kind = ui::LayoutKind::Grid;
  // The cell size replaces the items' own 50 x 40. The second cell starts at 10 + 100 + 20 = 130,
  // and with two columns the third wraps to the next row, again at 130.
  group.cellSize = {100, 100};
  group.columns = 2;
  group.childAlignment = {0, 1};
  Layout();
  ExpectBox(*children[1], {topLeft.x + 130, topLeft.y + 10}, {topLeft.x + 230, topLeft.y + 110});
  ExpectBox(*children[2], {topLeft.x + 10, topLeft.y + 130}, {topLeft.x + 110, topLeft.y + 230});
}

TEST_F(RectLayoutTest, AWorldSpaceCanvasFollowsItsObjectUnderTheCamera) {
  ui::Canvas& canvas = MakeCanvas("HealthBar");
  canvas.renderMode = ui::RenderMode::WorldSpace;
  GameObject& object = canvas.GetGameObject();
  ui::RectTransform& rect = *object.GetComponent<ui::RectTransform>();
  rect.sizeDelta = {100, 20};
  object.transform.localScale = float3(0.01f);  // 1 x 0.2 world units
  object.transform.localPosition = float3(1, 2, 0);
  camera.position = float3(1, 0, -10);
  Layout();
  const float ppu = camera.PixelsPerUnit();
  const float2 centre = camera.WorldToScreen({1, 2, 0});
  ExpectBox(rect, centre - float2(0.5f, 0.1f) * ppu, centre + float2(0.5f, 0.1f) * ppu);
  // For a world canvas the factor is pixels per canvas unit: world units per canvas unit times the
  // camera's pixels per world unit.
  EXPECT_NEAR(canvas.ScaleFactor(), 0.01f * ppu, 1e-5f);
}

}  // namespace
