/*
 * Builds screen-space quads from sprites and adds them to a draw list. Corners are worked out in
 * local units, moved by the world matrix and projected by the camera. Corners and texture
 * coordinates share one order, bottom-left, bottom-right, top-right, top-left, and must change
 * together.
 */
#include "engine/render/SpriteMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/VertexColor.h"

namespace render {

// Places the pivot at the local origin. A 16x32 sprite at 16 pixels per unit with pivot (0.5, 0)
// spans x -0.5 to 0.5 and y 0 to 2.
std::array<float3, 4> SpriteCorners(const Sprite& sprite, const float4x4& world, bool flipX) {
  const float2 size = sprite.WorldSize();
  float x0 = -sprite.pivot.x * size.x;
  float x1 = (1.0f - sprite.pivot.x) * size.x;
  const float y0 = -sprite.pivot.y * size.y;
  const float y1 = (1.0f - sprite.pivot.y) * size.y;
  // Mirrors about the pivot, not the picture's middle: -0.25 to 0.75 becomes 0.25 to -0.75. The
  // texture coordinates stay with their corners, so the picture turns over too.
  if (flipX) {
    x0 = -x0;
    x1 = -x1;
  }
  const std::array<float4, 4> local = {float4(x0, y0, 0.0f, 1.0f), float4(x1, y0, 0.0f, 1.0f),
                                       float4(x1, y1, 0.0f, 1.0f), float4(x0, y1, 0.0f, 1.0f)};
  std::array<float3, 4> corners;
  for (std::size_t i = 0; i < 4; ++i) corners[i] = float3(world * local[i]);
  return corners;
}

namespace {

void AppendQuad(DrawList& list, const DrawItem& item, const std::array<float3, 4>& corners, float4 uv,
                const Camera& camera) {
  // World y goes up while v goes down the picture, so the bottom corners take v1 (uv.w).
  const std::array<SDL_FPoint, 4> texCoords = {SDL_FPoint{uv.x, uv.w}, SDL_FPoint{uv.z, uv.w},
                                               SDL_FPoint{uv.z, uv.y}, SDL_FPoint{uv.x, uv.y}};
  const SDL_Color color = ToVertexColor(item.color);
  std::array<SDL_Vertex, 4> vertices;
  for (std::size_t i = 0; i < 4; ++i) {
    const float2 p = camera.WorldToScreen(corners[i]);
    vertices[i] = SDL_Vertex{SDL_FPoint{p.x, p.y}, color, texCoords[i]};
  }
  list.AddQuad(item.sprite.atlas, DrawList::SortKey(DrawPass::World, item.layer, item.orderInLayer), vertices);
}

}  // namespace

void AppendSprite(DrawList& list, const DrawItem& item, const Camera& camera) {
  if (!item.sprite.IsValid() || item.color.a <= 0.0f) return;
  AppendQuad(list, item, SpriteCorners(item.sprite, item.world, item.flipX), item.sprite.uv, camera);
}

// Lays tiles from the area's bottom-left corner and trims those that cross its right or top edge.
// With 1-unit tiles, a width of 2.5 gives 3 columns, the last 0.5 wide.
void AppendTiledSprite(DrawList& list, const DrawItem& item, float2 size, const Camera& camera) {
  if (!item.sprite.IsValid() || item.color.a <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) return;
  const float2 tile = item.sprite.WorldSize();
  const float4 uv = item.sprite.uv;
  const float2 start = -size * 0.5f;
  // Counted in whole tiles so float steps never add a sliver of an extra row.
  const int columns = static_cast<int>(std::ceil(size.x / tile.x - 1e-4f));
  // The small allowance absorbs rounding: a ratio of 3.00001 still gives 3 rows, not 4.
  const int rows = static_cast<int>(std::ceil(size.y / tile.y - 1e-4f));
  for (int row = 0; row < rows; ++row) {
    const float y = static_cast<float>(row) * tile.y;
    const float h = std::min(tile.y, size.y - y);
    for (int column = 0; column < columns; ++column) {
      const float x = static_cast<float>(column) * tile.x;
      const float w = std::min(tile.x, size.x - x);
      // A cut tile keeps its left and bottom part; picture rows run from the top (v0).
      const float4 cut(uv.x, uv.w - (uv.w - uv.y) * (h / tile.y), uv.x + (uv.z - uv.x) * (w / tile.x), uv.w);
      const float x0 = start.x + x, y0 = start.y + y;
      const std::array<float4, 4> local = {float4(x0, y0, 0, 1), float4(x0 + w, y0, 0, 1),
                                           float4(x0 + w, y0 + h, 0, 1), float4(x0, y0 + h, 0, 1)};
      std::array<float3, 4> corners;
      // Each tile goes through the full matrix, so the whole area rotates and scales as one.
      for (std::size_t i = 0; i < 4; ++i) corners[i] = float3(item.world * local[i]);
      AppendQuad(list, item, corners, cut, camera);
    }
  }
}

}  // namespace render
