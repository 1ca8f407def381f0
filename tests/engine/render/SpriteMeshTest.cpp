/*
 * Turns sprites into quads and checks the numbers by hand-worked cases. SpriteCorners is tested
 * alone in world units; AppendSprite and AppendTiledSprite then carry the same corners through a
 * Camera into the vertices and commands of a DrawList. The tiled test maps its vertices back with
 * ScreenToWorld so it can state world positions, which leans on the round trip that the camera
 * test checks by itself.
 */
#include "engine/render/SpriteMesh.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"

namespace render {
namespace {

// 16x32 pixels at 16 per unit: one unit wide, two tall, origin a quarter up from the bottom.
Sprite TallSprite() {
  Sprite s;
  s.atlas = 0;
  s.rect = {0, 0, 16, 32};
  // Order is left, top, right, bottom. The quad test relies on it: the bottom-left vertex gets (0,
  // 1) and the top-right one (0.5, 0).
  s.uv = float4(0.0f, 0.0f, 0.5f, 1.0f);
  // Of the two units of height, a quarter (0.5) lies below the origin and 1.5 above it, while x
  // runs from -0.5 to 0.5. The uneven split makes an upside-down quad or a wrong pivot show up in
  // the numbers.
  s.pivot = float2(0.5f, 0.25f);
  s.pixelsPerUnit = 16.0f;
  return s;
}

// The rightmost factor acts first: scale, then rotation, then translation. In another order the
// position itself would be scaled or turned, and the expected corners below would no longer hold.
float4x4 Trs(float3 position, quaternion rotation, float scale) {
  return glm::translate(float4x4(1.0f), position) * glm::mat4_cast(rotation) *
         glm::scale(float4x4(1.0f), float3(scale));
}

// Corners are tied to the picture and not to where they land. A mirrored case therefore lists its
// bottom-left corner at x = 0.5 and its bottom-right one at x = -0.5.
struct QuadCase {
  const char* what;
  float4x4 world;
  bool flipX;
  std::array<float2, 4> corners;  // bottom-left, bottom-right, top-right, top-left of the picture
};

// Each case follows from the unturned corners. In the last one the bottom-left (-0.5, -0.5)
// doubles to (-1, -1), turns about Y to (1, -1) and moves by (1, 2) to (2, 1); the 5 in z leaves
// no trace. The quarter turn sends (x, y) to (-y, x), so the bottom-right (0.5, -0.5) becomes
// (0.5, 0.5).
TEST(SpriteMeshTest, CornersFollowTheWorldMatrix) {
  const QuadCase cases[] = {
      {"moved", Trs({3, 4, 0}, math::IdentityRotation(), 1), false, {{{2.5f, 3.5f}, {3.5f, 3.5f}, {3.5f, 5.5f}, {2.5f, 5.5f}}}},
      {"half turn about Y mirrors", Trs({0, 0, 0}, math::FacingLeft(), 1), false,
       {{{0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 1.5f}, {0.5f, 1.5f}}}},
      {"flipX mirrors the same way", Trs({0, 0, 0}, math::IdentityRotation(), 1), true,
       {{{0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 1.5f}, {0.5f, 1.5f}}}},
      {"quarter turn about Z spins", Trs({0, 0, 0}, math::RotateZ(glm::half_pi<float>()), 1), false,
       {{{0.5f, -0.5f}, {0.5f, 0.5f}, {-1.5f, 0.5f}, {-1.5f, -0.5f}}}},
      {"scale scales about the pivot", Trs({1, 0, 0}, math::IdentityRotation(), 2), false,
       {{{0.0f, -1.0f}, {2.0f, -1.0f}, {2.0f, 3.0f}, {0.0f, 3.0f}}}},
      {"mirrored, scaled and moved", Trs({1, 2, 5}, math::FacingLeft(), 2), false,
       {{{2.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 5.0f}, {2.0f, 5.0f}}}},
  };
  for (const QuadCase& c : cases) {
    const auto corners = SpriteCorners(TallSprite(), c.world, c.flipX);
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_NEAR(corners[i].x, c.corners[i].x, 1e-5f) << c.what << " corner " << i;
      EXPECT_NEAR(corners[i].y, c.corners[i].y, 1e-5f) << c.what << " corner " << i;
    }
  }
}

TEST(SpriteMeshTest, QuadIsProjectedToScreenPixelsWithTheSpritesCoordinates) {
  Camera camera;  // at the origin, 10 units tall on 960 pixels: 96 pixels a unit
  // Camera and item share x = 1 and y = 0, so the sprite's pivot falls on the screen centre, (270,
  // 480), and the offsets below are pure sprite size.
  camera.position = float3(1.0f, 0.0f, -10.0f);
  DrawList list;
  DrawItem item{TallSprite(), Trs({1, 0, 0}, math::IdentityRotation(), 1), float4(1, 0.5f, 0, 0.5f),
                SortingLayers::Named("Unit"), 3, false};
  AppendSprite(list, item, camera);
  ASSERT_EQ(list.Commands().size(), 1u);
  EXPECT_EQ(list.Commands()[0].sortKey, DrawList::SortKey(DrawPass::World, SortingLayers::Named("Unit"), 3));
  const auto& v = list.Vertices();
  ASSERT_EQ(v.size(), 4u);
  // Bottom-left: half a unit left and down of the screen centre (y grows downwards).
  EXPECT_FLOAT_EQ(v[0].position.x, 270.0f - 48.0f);
  EXPECT_FLOAT_EQ(v[0].position.y, 480.0f + 48.0f);
  EXPECT_FLOAT_EQ(v[2].position.x, 270.0f + 48.0f);
  // The top edge is 1.5 units above the pivot: 1.5 * 96 = 144 pixels, subtracted because screen y
  // grows downwards.
  EXPECT_FLOAT_EQ(v[2].position.y, 480.0f - 144.0f);
  EXPECT_EQ(v[0].tex_coord.x, 0.0f);
  EXPECT_EQ(v[0].tex_coord.y, 1.0f);  // bottom of the picture
  EXPECT_EQ(v[2].tex_coord.x, 0.5f);
  EXPECT_EQ(v[2].tex_coord.y, 0.0f);
  EXPECT_EQ(v[0].color.r, 255);
  // Half of 255 is 127.5, so the expected 128 requires rounding; cutting off the fraction would
  // give 127.
  EXPECT_EQ(v[0].color.g, 128);
  EXPECT_EQ(v[0].color.a, 128);
}

// Items are dropped at two places. A disabled or spriteless renderer yields no DrawItem at all,
// while a fully transparent item does reach AppendSprite, which adds no command for it.
TEST(SpriteMeshTest, InvisibleItemsAddNothing) {
  DrawList list;
  Camera camera;
  DrawItem transparent{TallSprite(), float4x4(1.0f), float4(1, 1, 1, 0), SortingLayers::Named("Unit"), 0, false};
  AppendSprite(list, transparent, camera);
  SpriteRenderer disabled{TallSprite()};
  disabled.enabled = false;
  EXPECT_FALSE(disabled.ToDrawItem(float4x4(1.0f)).has_value());
  EXPECT_FALSE(SpriteRenderer{}.ToDrawItem(float4x4(1.0f)).has_value()) << "no sprite set";
  EXPECT_TRUE(list.Commands().empty());
}

TEST(SpriteMeshTest, TiledAreaCutsTheEdgeTilesToFit) {
  Sprite grass;  // 2 x 2 units
  grass.atlas = 0;
  grass.rect = {0, 0, 32, 32};
  grass.uv = float4(0.2f, 0.4f, 0.6f, 0.8f);
  Camera camera;
  camera.position = float3(0.0f, 0.0f, -10.0f);
  DrawList list;
  // The 3 x 1 area ends up centred on x = 1, so it covers x from -0.5 to 2.5 and y from -0.5 to
  // 0.5. The sprite's 2-unit tiles start at the lower left, leaving one unit for the second
  // column.
  DrawItem item{grass, Trs({1, 0, 0}, math::IdentityRotation(), 1), float4(1.0f), SortingLayers::Named("Background"), 0, false};
  AppendTiledSprite(list, item, float2(3.0f, 1.0f), camera);  // one whole column and a half, half a row
  ASSERT_EQ(list.Commands().size(), 2u);
  const auto& v = list.Vertices();
  auto world = [&](std::size_t i) { return camera.ScreenToWorld(float2(v[i].position.x, v[i].position.y)); };
  // First tile: x from -0.5 to 1.5, y from -0.5 to 0.5, showing the bottom half of the picture.
  EXPECT_NEAR(world(0).x, -0.5f, 1e-4f);
  EXPECT_NEAR(world(0).y, -0.5f, 1e-4f);
  EXPECT_NEAR(world(2).x, 1.5f, 1e-4f);
  EXPECT_NEAR(world(2).y, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(v[2].tex_coord.x, 0.6f);
  // Rows are cut at the top. The picture's v runs from 0.4 at the top to 0.8 at the bottom, and
  // one of its two units fits, so v stops halfway at 0.6.
  EXPECT_FLOAT_EQ(v[2].tex_coord.y, 0.6f);
  EXPECT_FLOAT_EQ(v[0].tex_coord.y, 0.8f);
  // Second tile: cut to one unit wide, the left half of the picture.
  EXPECT_NEAR(world(6).x, 2.5f, 1e-4f);
  // Index 6 is the second quad's top-right corner, 4 + 2. Half the tile's width fits, so u ends at
  // 0.2 + 0.5 * (0.6 - 0.2) = 0.4.
  EXPECT_FLOAT_EQ(v[6].tex_coord.x, 0.4f);
}

TEST(CameraTest, ScreenAndWorldRoundTrip) {
  Camera camera;
  camera.position = float3(4.0f, -2.0f, -10.0f);
  camera.orthographicSize = 6.0f;
  // orthographicSize is half the view height: 960 pixels over 2 * 6 units gives 80 pixels a unit.
  EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 80.0f);
  EXPECT_EQ(camera.WorldToScreen(float3(4.0f, -2.0f, 3.0f)), float2(270.0f, 480.0f)) << "z is only depth";
  const float2 screen = camera.WorldToScreen(float3(5.5f, 1.0f, 0.0f));
  // The point is 1.5 units right of the camera and 3 above it: 1.5 * 80 = 120 pixels added to x, 3
  // * 80 = 240 taken from y.
  EXPECT_EQ(screen, float2(270.0f + 120.0f, 480.0f - 240.0f));
  const float3 back = camera.ScreenToWorld(screen);
  EXPECT_FLOAT_EQ(back.x, 5.5f);
  EXPECT_FLOAT_EQ(back.y, 1.0f);
  // The width follows from the pixel size of the screen: 540 / 80 = 6.75 units.
  EXPECT_EQ(camera.ViewSizeInWorld(), float2(6.75f, 12.0f));
}

}  // namespace
}  // namespace render
