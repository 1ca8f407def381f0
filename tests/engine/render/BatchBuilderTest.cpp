/*
 * Checks how a list of quads becomes sorted batches, and how many draw calls that costs. The first
 * tests call BatchBuilder directly and recover the order from a tag stored in the vertices. The
 * last one sends sprites through Renderer into NullBackend, which only counts, so it covers the
 * way from Draw over Render to Present.
 */
#include "engine/render/BatchBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/NullBackend.h"
#include "engine/render/Renderer.h"

namespace render {
namespace {

// A quad whose vertices carry its submission number in x, so the output order can be read back.
void AddTagged(DrawList& list, int tag, int texture, DrawPass pass, SortingLayer layer, int order) {
  std::array<SDL_Vertex, 4> quad{};
  for (SDL_Vertex& v : quad) v.position = SDL_FPoint{static_cast<float>(tag), 0.0f};
  list.AddQuad(texture, DrawList::SortKey(pass, layer, order), quad);
}

// Reads the first vertex of each group of four, which holds the tag AddTagged wrote into all four
// corners.
std::vector<int> OutputOrder(const BatchList& out) {
  std::vector<int> tags;
  for (std::size_t i = 0; i < out.vertices.size(); i += 4) tags.push_back(static_cast<int>(out.vertices[i].position.x));
  return tags;
}

TEST(BatchBuilderTest, SortsByPassLayerOrderThenSubmission) {
  DrawList list;
  AddTagged(list, 0, 0, DrawPass::World, SortingLayers::Named("Unit"), 0);
  AddTagged(list, 1, 1, DrawPass::World, SortingLayers::Named("Background"), 0);
  AddTagged(list, 2, 0, DrawPass::Screen, SortingLayers::Named("Background"), -100);
  AddTagged(list, 3, 0, DrawPass::World, SortingLayers::Named("Unit"), -5);
  AddTagged(list, 4, 0, DrawPass::World, SortingLayers::Named("Unit"), 0);
  AddTagged(list, 5, 1, DrawPass::World, SortingLayers::Named("Unit"), 0);
  // The smallest order on a higher layer and, below, the largest on a lower one: item 6 must still
  // come after item 7, so an extreme order may not spill into the layer part of the key.
  AddTagged(list, 6, 0, DrawPass::World, SortingLayers::Named("Popup"), std::numeric_limits<int>::min());
  AddTagged(list, 7, 0, DrawPass::World, SortingLayers::Named("Unit"), std::numeric_limits<int>::max());

  BatchBuilder builder;
  const BatchList& out = builder.Build(list);
  // Item 2 is last because the pass outranks its low layer and order. Item 1 leads on Background.
  // In Unit, order -5 puts 3 first, then 0, 4 and 5 keep their submission order, and 7 closes the
  // layer before Popup's 6.
  EXPECT_EQ(OutputOrder(out), (std::vector<int>{1, 3, 0, 4, 5, 7, 6, 2}));
  EXPECT_EQ(out.itemCount, 8);

  // Runs on one texture merge: [1] [3 0 4] [5] [7 6 2].
  ASSERT_EQ(out.batches.size(), 4u);
  // The last batch holds items from Unit, Popup and the Screen pass: only a change of texture ends
  // a batch, not a change of layer or pass.
  const int expectedItems[] = {1, 3, 1, 3};
  const int expectedTextures[] = {1, 0, 1, 0};
  for (std::size_t b = 0; b < out.batches.size(); ++b) {
    const Batch& batch = out.batches[b];
    EXPECT_EQ(batch.itemCount, expectedItems[b]) << b;
    EXPECT_EQ(batch.texture, expectedTextures[b]) << b;
    // A quad is four vertices, drawn as two triangles with six indices.
    EXPECT_EQ(batch.vertexCount, 4 * batch.itemCount);
    EXPECT_EQ(batch.indexCount, 6 * batch.itemCount);
    // Indices count from the batch's own first vertex and stay inside it.
    const auto first = out.indices.begin() + batch.firstIndex;
    EXPECT_EQ(*std::min_element(first, first + batch.indexCount), 0);
    // For the batch of three quads the indices run from 0 to 11, wherever its vertices lie in the
    // shared array.
    EXPECT_EQ(*std::max_element(first, first + batch.indexCount), batch.vertexCount - 1);
  }
}

TEST(BatchBuilderTest, RebuildingReusesNothingOfTheLastFrame) {
  DrawList list;
  BatchBuilder builder;
  AddTagged(list, 0, 0, DrawPass::World, SortingLayers::Named("Unit"), 0);
  AddTagged(list, 1, 1, DrawPass::World, SortingLayers::Named("Unit"), 0);
  EXPECT_EQ(builder.Build(list).batches.size(), 2u);
  // The builder is kept while the list is emptied, so anything left in the next result could only
  // come from the build before.
  list.Clear();
  EXPECT_TRUE(builder.Build(list).batches.empty());
  EXPECT_TRUE(builder.Build(list).vertices.empty());
}

// Only the atlas number matters to the counts; the bank in the test below holds no textures.
Sprite SpriteOn(int atlas) {
  Sprite s;
  s.atlas = atlas;
  s.rect = {0, 0, 16, 16};
  s.uv = float4(0, 0, 1, 1);
  return s;
}

TEST(BatchBuilderTest, NullBackendCountsOneDrawCallPerAtlasAndLayer) {
  TextureBank bank;
  NullBackend backend;
  Renderer renderer(backend, bank);
  // Interleaved submission of two atlases, each on its own layer, in many orders.
  for (int i = 0; i < 100; ++i) {
    // Even items use atlas 0 on Unit, odd ones atlas 1 on Default. Sorting by layer brings each
    // atlas together whatever the order within it, so 100 alternating items need two calls.
    const bool enemy = i % 2 == 0;
    renderer.Draw(DrawItem{SpriteOn(enemy ? 0 : 1), float4x4(1.0f), float4(1.0f),
                           enemy ? SortingLayers::Named("Unit") : SortingLayers::Named("Default"), i % 7, false});
  }
  FrameStats stats = renderer.Render();
  renderer.Present();
  EXPECT_EQ(stats.items, 100);
  EXPECT_EQ(stats.drawCalls, 2);
  EXPECT_EQ(backend.LastFrame().drawCalls, 2);
  EXPECT_EQ(backend.LastFrame().vertices, 400);

  // The list starts empty again; two atlases mixed on one layer and order split into runs.
  for (int i = 0; i < 6; ++i) {
    // i / 2 % 2 gives the atlases 0, 0, 1, 1, 0, 0. The sort keys are equal, so submission order
    // stands and the two runs of atlas 0 cannot join: three calls.
    renderer.Draw(DrawItem{SpriteOn(i / 2 % 2), float4x4(1.0f), float4(1.0f), SortingLayers::Named("Unit"), 0, false});
  }
  stats = renderer.Render();
  renderer.Present();
  EXPECT_EQ(stats.items, 6);
  EXPECT_EQ(stats.drawCalls, 3);
  EXPECT_EQ(backend.Total().frames, 2);
  // The totals add up over both frames, 100 + 6 items, whereas LastFrame covers a single one.
  EXPECT_EQ(backend.Total().items, 106);
}

}  // namespace
}  // namespace render
