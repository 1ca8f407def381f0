/*
 * Builds a trail's ribbon in screen space, one pair of vertices per point and two triangles per
 * gap, and adds it to the list as a single untextured mesh.
 */
#include "engine/render/TrailMesh.h"

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureBank.h"
#include "engine/render/Trail.h"
#include "engine/render/VertexColor.h"

namespace render {

void AppendTrail(DrawList& list, const Trail& trail, const Camera& camera) {
  const auto points = trail.Points();
  // A single point has no direction and no segment to draw.
  if (points.size() < 2) return;

  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  vertices.reserve(points.size() * 2);
  indices.reserve((points.size() - 1) * 6);
  const float scale = camera.PixelsPerUnit();
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Direction from the neighbours, so joints bend smoothly.
    const float2 before = camera.WorldToScreen(points[i == 0 ? 0 : i - 1].position);
    // The first and last points stand in for their missing neighbour, so the direction there comes
    // from one segment.
    const float2 after = camera.WorldToScreen(points[i + 1 < points.size() ? i + 1 : i].position);
    const float2 along = math::SafeNormalize(after - before);
    // The direction turned a quarter, half the width long: 0.2 units at 50 pixels per unit puts
    // each vertex 5 pixels from the centre.
    const float2 across = float2(-along.y, along.x) * (trail.WidthAt(points[i].age) * 0.5f * scale);
    const float2 centre = camera.WorldToScreen(points[i].position);
    float4 c = trail.color;
    c.a = trail.AlphaAt(points[i].age);
    const SDL_Color color = ToVertexColor(c);
    vertices.push_back({SDL_FPoint{centre.x + across.x, centre.y + across.y}, color, SDL_FPoint{0, 0}});
    vertices.push_back({SDL_FPoint{centre.x - across.x, centre.y - across.y}, color, SDL_FPoint{0, 0}});
    if (i > 0) {
      const int a = static_cast<int>(2 * (i - 1));
      // The pair before and this pair: for points 0 and 1, triangles 0 1 2 and 1 3 2.
      indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
  }
  list.Add(NO_TEXTURE, DrawList::SortKey(DrawPass::World, trail.layer, trail.orderInLayer), vertices, indices);
}

}  // namespace render
