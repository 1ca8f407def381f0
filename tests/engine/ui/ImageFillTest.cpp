/*
 * Checks the triangles that the radial, linear and sliced fills append to a mesh, with no canvas
 * or renderer involved. The radial tests reduce a mesh to its covered area and centroid through
 * CoverageOf, so they hold however the shape is split into triangles. The linear and sliced tests
 * also read vertex positions and texture coordinates, and so depend on the order in which corners
 * are appended.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ImageMesh.h"

namespace {

using ui::FillMethod;
using ui::FillOrigin;

// Area of the mesh's triangles, and the centre of that area, in screen units.
struct Coverage {
  float area = 0.0f;
  float2 centroid{0.0f};
};

// Sums over the triangles of all pieces, weighting each triangle's centre by its area. Overlapping
// triangles count twice, so a fill that drew some part two times would show up as too large an
// area.
Coverage CoverageOf(const ui::UiMesh& mesh) {
  Coverage c;
  for (const ui::UiPiece& piece : mesh.Pieces()) {
    for (std::uint32_t i = 0; i < piece.indexCount; i += 3) {
      float2 p[3];
      for (int k = 0; k < 3; ++k) {
        // Indices count from the piece's own first vertex, so firstVertex has to be added before
        // looking one up.
        const SDL_FPoint v = mesh.Vertices()[piece.firstVertex + mesh.Indices()[piece.firstIndex + i + k]].position;
        p[k] = float2(v.x, v.y);
      }
      // Half the cross product of two edges; the absolute value makes the winding order
      // irrelevant.
      const float a = std::abs((p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y)) * 0.5f;
      c.area += a;
      c.centroid += a * (p[0] + p[1] + p[2]) / 3.0f;
    }
  }
  // An empty mesh, such as a fill of amount 0 may give, keeps a centroid of zero instead of
  // dividing by zero.
  if (c.area > 0.0f) c.centroid /= c.area;
  return c;
}

// A 200 x 100 rectangle centred on the origin, with y up as in the canvas.
const ui::ImageQuad WHOLE{-1, {-100, -50}, {100, 50}, {0, 0, 1, 1}, float4(1)};

TEST(ImageFillTest, ARadialQuarterCoversAQuarterOnTheSideItSweepsTo) {
  struct Case {
    FillOrigin origin;
    bool clockwise;
    float2 quadrant;  // which quarter of the rectangle
  };
  const Case cases[] = {
      {FillOrigin::Bottom, true, {-1, -1}},  // from the bottom, clockwise: bottom-left
      {FillOrigin::Bottom, false, {1, -1}},
      {FillOrigin::Top, true, {1, 1}},
      {FillOrigin::Right, false, {1, 1}},
      {FillOrigin::Left, true, {-1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "origin " << static_cast<int>(c.origin) << " clockwise " << c.clockwise);
    ui::UiMesh mesh;
    ui::AppendRadialFill(mesh, WHOLE, c.origin, c.clockwise, 0.25f);
    const Coverage covered = CoverageOf(mesh);
    EXPECT_NEAR(covered.area, 200.0f * 100.0f * 0.25f, 0.5f);
    // The quadrant's signs turn both checks into "far enough to that side". A bottom-left quarter
    // has its centre at (-50, -25), which gives 50 and 25 after multiplying, well past the 20 and
    // 10 asked for.
    EXPECT_GT(covered.centroid.x * c.quadrant.x, 20.0f);
    EXPECT_GT(covered.centroid.y * c.quadrant.y, 10.0f);
  }
}

TEST(ImageFillTest, RadialFillsGrowWithTheirAmountUpToTheWholeRectangle) {
  float last = -1.0f;
  for (const float amount : {0.0f, 0.1f, 0.3f, 0.5f, 0.8f, 1.0f, 1.5f}) {
    ui::UiMesh mesh;
    ui::AppendRadialFill(mesh, WHOLE, FillOrigin::Top, true, amount);
    const float area = CoverageOf(mesh).area;
    // Amount 0 is recorded but not compared, so 0.1 has to beat the area it gave. 1.5 is left out
    // because it should equal the area at 1, not exceed it.
    if (amount > 0.0f && amount <= 1.0f) {
      EXPECT_GT(area, last) << amount;
    }
    last = area;
  }
  EXPECT_NEAR(last, 20000.0f, 0.5f) << "past 1 it stays whole";
  ui::UiMesh half;
  ui::AppendRadialFill(half, WHOLE, FillOrigin::Top, true, 0.5f);
  EXPECT_NEAR(CoverageOf(half).area, 10000.0f, 0.5f);
  EXPECT_GT(CoverageOf(half).centroid.x, 0.0f) << "clockwise from the top: the right half";
}

TEST(ImageFillTest, LinearFillsCutTheQuadAndItsTexture) {
  struct Case {
    FillMethod method;
    FillOrigin origin;
    float2 min, max;
    float4 uv;
  };
  // A quarter is 50 of the 200 width or 25 of the 100 height. Texture v runs down while canvas y
  // runs up, so the bottom quarter keeps v from 0.75 to 1.
  const Case cases[] = {
      {FillMethod::Horizontal, FillOrigin::Left, {-100, -50}, {-50, 50}, {0, 0, 0.25f, 1}},
      {FillMethod::Horizontal, FillOrigin::Right, {50, -50}, {100, 50}, {0.75f, 0, 1, 1}},
      {FillMethod::Vertical, FillOrigin::Bottom, {-100, -50}, {100, -25}, {0, 0.75f, 1, 1}},
      {FillMethod::Vertical, FillOrigin::Top, {-100, 25}, {100, 50}, {0, 0, 1, 0.25f}},
  };
  for (const Case& c : cases) {
    ui::UiMesh mesh;
    ui::AppendLinearFill(mesh, WHOLE, c.method, c.origin, 0.25f);
    // Fatal on purpose, since the checks below index corners 0 and 2, which are opposite each
    // other.
    ASSERT_EQ(mesh.Vertices().size(), 4u);
    const auto& v = mesh.Vertices();
    // Top-left corner first: screen y is the canvas y here (no transform).
    EXPECT_EQ(float2(v[0].position.x, v[0].position.y), float2(c.min.x, c.max.y));
    EXPECT_EQ(float2(v[2].position.x, v[2].position.y), float2(c.max.x, c.min.y));
    EXPECT_EQ(float4(v[0].tex_coord.x, v[0].tex_coord.y, v[2].tex_coord.x, v[2].tex_coord.y), c.uv);
  }
}

TEST(ImageFillTest, SlicedPanelsKeepTheirBordersAndShrinkThemWhenTooSmall) {
  ui::UiMesh mesh;
  ui::AppendSliced(mesh, WHOLE, float4(10, 10, 10, 10), float4(0.25f), true);
  EXPECT_EQ(mesh.Vertices().size(), 9u * 4u);
  EXPECT_EQ(mesh.Vertices()[0].position.x, -100.0f);
  EXPECT_EQ(mesh.Vertices()[1].position.x, -90.0f) << "the corner stays 10 wide";
  EXPECT_EQ(mesh.Vertices()[1].tex_coord.x, 0.25f);

  ui::UiMesh small;
  // Two borders of 10 cannot fit into a width of 10, so the left and right columns take all of it.
  // That leaves 2 columns of 3 rows, 6 quads, still covering the full 400.
  const ui::ImageQuad tiny{-1, {0, 0}, {10, 40}, {0, 0, 1, 1}, float4(1)};
  ui::AppendSliced(small, tiny, float4(10, 10, 10, 10), float4(0.25f), false);
  EXPECT_EQ(small.Vertices().size(), 6u * 4u) << "the empty middle column is dropped, and so is the centre";
  EXPECT_NEAR(CoverageOf(small).area, 10.0f * 40.0f - 0.0f, 0.01f);
}

}  // namespace
