/*
 * Runs entities through the whole drawing path and looks at the vertices that reach the backend.
 * The fixture holds a world, the game's sprites and a recording backend; Spawn makes a sprite
 * entity and DrawFrame composes transforms, advances trails, collects the draw items and renders.
 * The tests change components between frames and compare positions, texture coordinates or item
 * counts. The last test takes the same path with NullBackend and compares only its counters.
 */
#include "engine/render/DrawEntities.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ecs/ComposeTransforms.h"
#include "engine/ecs/Tags.h"
#include "engine/ecs/Transform.h"
#include "engine/render/NullBackend.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/SpriteRegistry.h"
#include "support/RecordingBackend.h"

namespace render {
namespace {

using support::RecordingBackend;

class DrawEntitiesTest : public ::testing::Test {
 protected:
  // Runs after the members below are initialised, so the registry already has its texture bank.
  DrawEntitiesTest() { sprites.LoadFolder(HH_DATA_DIR "/Sprites"); }

  // Adds only the local transform. The world matrix that drawing needs comes from
  // ComposeTransforms in DrawFrame, so a spawned entity or a moved one is up to date by the time
  // it is drawn.
  ecs::Entity Spawn(ecs::LocalTransform transform, const char* sprite = "player_idle_0") {
    const ecs::Entity e = world.CreateEntity();
    EXPECT_TRUE(world.AddComponent(e, transform));
    EXPECT_TRUE(world.AddComponent(e, SpriteRenderer{.sprite = sprites.Get(sprite)}));
    return e;
  }

  // The order matters: transforms are composed first so that trails and sprites both see this
  // frame's positions, and trails advance before they are drawn. The result refers to the
  // backend's own record, so read it before drawing the next frame.
  const BatchList& DrawFrame(float deltaTime = 1.0f / 60.0f) {
    ecs::ComposeTransforms(world);
    AdvanceTrails(world, deltaTime);
    DrawEntities(world, renderer);
    renderer.Render();
    return backend.last;
  }

  // Declared first because the registry and the renderer are both built on it, and members are
  // initialised in declaration order.
  TextureBank textures;
  SpriteRegistry sprites{textures};
  RecordingBackend backend;
  Renderer renderer{backend, textures};
  ecs::World world{"draw test"};
};

TEST_F(DrawEntitiesTest, ASpriteIsDrawnWhereItsWorldMatrixPutsIt) {
  const ecs::LocalTransform transform{float3(1.5f, -2.0f, 0.0f), math::RotateZ(0.5f), 2.0f};
  Spawn(transform);
  const BatchList& frame = DrawFrame();
  ASSERT_EQ(frame.itemCount, 1);
  ASSERT_EQ(frame.vertices.size(), 4u);

  const auto corners = SpriteCorners(sprites.Get("player_idle_0"), ecs::TransformMatrix(transform));
  // Each corner may match any vertex, so the test does not depend on the order of corners in a
  // quad. The tolerance is a hundredth of a pixel.
  for (const float3& corner : corners) {
    const float2 expected = renderer.MainCamera().WorldToScreen(corner);
    const bool found = std::any_of(frame.vertices.begin(), frame.vertices.end(), [&](const SDL_Vertex& v) {
      return std::abs(v.position.x - expected.x) < 0.01f && std::abs(v.position.y - expected.y) < 0.01f;
    });
    EXPECT_TRUE(found) << "no vertex at " << expected.x << ", " << expected.y;
  }
}

TEST_F(DrawEntitiesTest, TemplatesAndDisabledEntitiesAreNotDrawn) {
  const ecs::Entity prefab = Spawn(ecs::LocalTransform{});
  ASSERT_TRUE(world.AddComponent(prefab, ecs::Prefab{}));
  const ecs::Entity off = Spawn(ecs::LocalTransform{});
  ASSERT_TRUE(world.AddComponent(off, ecs::Disabled{}));
  // The only entity of the four that may show up in the count.
  Spawn(ecs::LocalTransform::FromPosition(float3(0.0f, 1.0f, 0.0f)), "bg_grass_0");
  // Without a world matrix there is nowhere to draw.
  const ecs::Entity loose = world.CreateEntity();
  ASSERT_TRUE(world.AddComponent(loose, SpriteRenderer{.sprite = sprites.Get("player_idle_0")}));

  EXPECT_EQ(DrawFrame().itemCount, 1);
}

TEST_F(DrawEntitiesTest, AHalfTurnAboutYMirrorsTheQuad) {
  // The two corners on the left side share the same u, so it does not matter which of them
  // min_element picks.
  const auto leftmostU = [](const BatchList& frame) {
    const auto leftmost = std::min_element(frame.vertices.begin(), frame.vertices.end(),
                                           [](const SDL_Vertex& a, const SDL_Vertex& b) { return a.position.x < b.position.x; });
    return leftmost->tex_coord.x;
  };
  const ecs::Entity e = Spawn(ecs::LocalTransform{});
  const float4 uv = sprites.Get("player_idle_0").uv;
  EXPECT_FLOAT_EQ(leftmostU(DrawFrame()), uv.x) << "upright: the picture's left edge on the left";

  // Facing left swaps the sides on screen: the leftmost vertices now carry uv.z, the right edge of
  // the picture, instead of uv.x.
  world.GetComponent<ecs::LocalTransform>(e).rotation = math::FacingLeft();
  EXPECT_FLOAT_EQ(leftmostU(DrawFrame()), uv.z) << "turned: its right edge on the left";
}

TEST_F(DrawEntitiesTest, TrailsFollowTheirEntityOnTheScaledClock) {
  const ecs::Entity e = world.CreateEntity();
  ASSERT_TRUE(world.AddComponent(e, ecs::LocalTransform::FromPosition(float3(0.0f))));
  Trail trail;
  trail.time = 1.0f;
  ASSERT_TRUE(world.AddComponent(e, std::move(trail)));

  // Adds the first point with age 0. The second frame ages it to 0.1 and adds one at x = 2; the
  // third has no time in it, so it adds the point at x = 4 and ages nothing.
  DrawFrame(0.1f);
  world.GetComponent<ecs::LocalTransform>(e).position = float3(2.0f, 0.0f, 0.0f);
  DrawFrame(0.1f);
  world.GetComponent<ecs::LocalTransform>(e).position = float3(4.0f, 0.0f, 0.0f);
  const BatchList& frame = DrawFrame(0.0f);

  const auto points = world.GetComponent<Trail>(e).Points();
  // Stops the test on a wrong count, since the lines below index into the points.
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[0].position, float3(0.0f));
  EXPECT_EQ(points[2].position, float3(4.0f, 0.0f, 0.0f));
  EXPECT_FLOAT_EQ(points[0].age, 0.1f) << "a paused frame ages nothing";
  EXPECT_EQ(frame.itemCount, 1) << "the ribbon is drawn";
}

TEST(DrawEntitiesNullBackendTest, CountsMatchTheEntitiesShown) {
  TextureBank textures;
  SpriteRegistry sprites(textures);
  sprites.LoadFolder(HH_DATA_DIR "/Sprites");
  NullBackend backend;
  Renderer renderer(backend, textures);
  ecs::World world("null test");
  for (int i = 0; i < 5; ++i) {
    const ecs::Entity e = world.CreateEntity();
    EXPECT_TRUE(world.AddComponent(e, ecs::LocalTransform::FromPosition(float3(static_cast<float>(i), 0.0f, 0.0f))));
    // Four of the five sprites are switched on, the one at i = 4 is not; four quads make the 16
    // vertices expected below.
    EXPECT_TRUE(world.AddComponent(e, SpriteRenderer{.sprite = sprites.Get("bg_grass_0"), .enabled = i != 4}));
  }
  ecs::ComposeTransforms(world);
  DrawEntities(world, renderer);
  renderer.Render();
  renderer.Present();
  EXPECT_EQ(backend.LastFrame().items, 4) << "a switched-off sprite is not drawn";
  EXPECT_EQ(backend.LastFrame().vertices, 16);
}

}  // namespace
}  // namespace render
