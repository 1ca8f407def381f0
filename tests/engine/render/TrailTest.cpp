/*
 * Feeds a Trail positions with a time step and checks which points it keeps, then turns it into a
 * strip. AddPosition ages the existing points, drops those that reach the trail's time and adds or
 * moves the head. Points are stored oldest first, and AppendTrail keeps that order in its
 * vertices, so index 0 belongs to the tail.
 */
#include "engine/render/Trail.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureBank.h"
#include "engine/render/TrailMesh.h"

namespace render {
namespace {

// Width runs from 0.4 at the head to zero at the end of the half second, and the colour's alpha of
// 0.8 is the head's opacity. The expected values below derive from these numbers.
Trail MakeTrail() {
  Trail trail;
  trail.time = 0.5f;
  trail.startWidth = 0.4f;
  trail.endWidth = 0.0f;
  trail.color = float4(1.0f, 1.0f, 1.0f, 0.8f);
  trail.minVertexDistance = 0.1f;
  return trail;
}

TEST(TrailTest, KeepsTheLastSecondsOfMovement) {
  Trail trail = MakeTrail();
  // Steps of a whole unit exceed minVertexDistance, so every call adds a point. After the last
  // call the point at x = 5 is 0.4 s old and stays, while the one at x = 4 has reached 0.5 and is
  // gone.
  for (int frame = 0; frame < 10; ++frame) trail.AddPosition(float3(static_cast<float>(frame), 0, 0), 0.1f);
  // Points live while younger than 0.5 s: the ones of the last five frames.
  ASSERT_EQ(trail.Points().size(), 5u);
  EXPECT_EQ(trail.Points().front().position.x, 5.0f);
  EXPECT_EQ(trail.Points().back().position.x, 9.0f);
  EXPECT_EQ(trail.Points().back().age, 0.0f);

  trail.emitting = false;
  // The calls now only age the points. The youngest starts at age 0 and reaches 0.5 on the fifth.
  for (int frame = 0; frame < 5; ++frame) trail.AddPosition(float3(0.0f), 0.1f);
  EXPECT_TRUE(trail.Points().empty()) << "a trail that stops emitting fades out";
}

TEST(TrailTest, SmallMovesMoveTheHeadInsteadOfAddingPoints) {
  Trail trail = MakeTrail();
  trail.AddPosition(float3(0, 0, 0), 0.0f);
  trail.AddPosition(float3(1, 0, 0), 0.01f);
  trail.AddPosition(float3(1.05f, 0, 0), 0.01f);  // the head, 0.05 past the point at 1
  trail.AddPosition(float3(1.08f, 0, 0), 0.01f);  // still within 0.1 of it: the head follows
  ASSERT_EQ(trail.Points().size(), 3u);
  EXPECT_FLOAT_EQ(trail.Points()[1].position.x, 1.0f);
  EXPECT_FLOAT_EQ(trail.Points().back().position.x, 1.08f);
  // This lies 0.2 past the settled point at 1, beyond the minimum distance, so the old head at
  // 1.08 stays as a point and a new head is added.
  trail.AddPosition(float3(1.2f, 0, 0), 0.01f);
  EXPECT_EQ(trail.Points().size(), 4u);
}

TEST(TrailTest, StripNarrowsAndFadesTowardsTheTail) {
  Trail trail = MakeTrail();
  trail.AddPosition(float3(0, 0, 0), 0.0f);
  trail.AddPosition(float3(1, 0, 0), 0.25f);
  trail.AddPosition(float3(2, 0, 0), 0.25f);  // ages now 0.5 (dropped), 0.25, 0
  ASSERT_EQ(trail.Points().size(), 2u);
  // Half the lifetime has passed: the width is halfway from 0.4 to 0, and the alpha is 0.8 * 0.5 =
  // 0.4.
  EXPECT_FLOAT_EQ(trail.WidthAt(0.25f), 0.2f);
  EXPECT_FLOAT_EQ(trail.AlphaAt(0.0f), 0.8f);
  EXPECT_FLOAT_EQ(trail.AlphaAt(0.25f), 0.4f);

  Camera camera;
  camera.position = float3(0.0f, 0.0f, -10.0f);  // 96 pixels a unit
  DrawList list;
  AppendTrail(list, trail, camera);
  ASSERT_EQ(list.Commands().size(), 1u);
  EXPECT_EQ(list.Commands()[0].texture, NO_TEXTURE);
  const auto& v = list.Vertices();
  // Two points give two vertices each, joined by two triangles with six indices.
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(list.Indices().size(), 6u);
  // Older point: 0.2 units wide across a horizontal path; the head 0.4 units.
  EXPECT_NEAR(std::abs(v[0].position.y - v[1].position.y), 0.2f * 96.0f, 1e-3f);
  EXPECT_NEAR(std::abs(v[2].position.y - v[3].position.y), 0.4f * 96.0f, 1e-3f);
  // Alpha as a byte: 0.4 * 255 = 102 at the tail and 0.8 * 255 = 204 at the head.
  EXPECT_EQ(v[0].color.a, 102);
  EXPECT_EQ(v[2].color.a, 204);
}

}  // namespace
}  // namespace render
