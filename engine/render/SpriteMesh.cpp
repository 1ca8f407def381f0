#include "engine/render/SpriteMesh.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/VertexColor.h"

namespace render {

std::array<float3, 4> SpriteCorners(const Sprite& sprite, const float4x4& world, bool flipX) {
  const float2 size = sprite.WorldSize();
  float x0 = -sprite.pivot.x * size.x;
  float x1 = (1.0f - sprite.pivot.x) * size.x;
  const float y0 = -sprite.pivot.y * size.y;
  const float y1 = (1.0f - sprite.pivot.y) * size.y;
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

void AppendSprite(DrawList& list, const DrawItem& item, const Camera& camera) {
  if (!item.sprite.IsValid() || item.color.a <= 0.0f) return;
  const auto corners = SpriteCorners(item.sprite, item.world, item.flipX);
  const float4 uv = item.sprite.uv;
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

}  // namespace render
