/*
 * Collects triangles into shared vertex and index arrays, cut into pieces of one texture each.
 * Quad and Fan ask PieceFor for the piece to extend, push mapped vertices and then raise its
 * counts; only the last piece grows, so each piece stays contiguous. Clear keeps the old
 * transform, so SetTransform has to come before a graphic's shapes.
 */
#include "engine/ui/UiMesh.h"

#include "engine/render/VertexColor.h"

namespace ui {

void UiMesh::Clear() {
  _pieces.clear();
  _vertices.clear();
  _indices.clear();
  // Left stale, this would keep PieceFor from merging until the new frame had more pieces than the
  // old mark.
  _openFrom = 0;
}

UiPiece& UiMesh::PieceFor(int texture) {
  if (_pieces.size() > _openFrom && _pieces.back().texture == texture) return _pieces.back();
  _pieces.push_back({texture, static_cast<std::uint32_t>(_vertices.size()), 0,
                     static_cast<std::uint32_t>(_indices.size()), 0});
  return _pieces.back();
}

void UiMesh::Vertex(float2 local, float2 uv, SDL_Color colour) {
  const float2 p = _toScreen.Apply(local);
  _vertices.push_back({SDL_FPoint{p.x, p.y}, colour, SDL_FPoint{uv.x, uv.y}});
}

void UiMesh::Quad(int texture, const std::array<float2, 4>& corners, float4 uv, float4 colour) {
  if (colour.a <= 0.0f) return;
  UiPiece& piece = PieceFor(texture);
  // Indices count from the piece's first vertex: a second quad has base 4 and adds 4, 5, 6, 4, 6,
  // 7.
  const int base = static_cast<int>(piece.vertexCount);
  const SDL_Color c = render::ToVertexColor(colour);
  Vertex(corners[0], float2(uv.x, uv.y), c);
  Vertex(corners[1], float2(uv.z, uv.y), c);
  Vertex(corners[2], float2(uv.z, uv.w), c);
  Vertex(corners[3], float2(uv.x, uv.w), c);
  _indices.insert(_indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  piece.vertexCount += 4;
  piece.indexCount += 6;
}

// Local y points up, so max.y is the top edge; empty or inverted boxes add nothing.
void UiMesh::AxisQuad(int texture, float2 min, float2 max, float4 uv, float4 colour) {
  if (max.x <= min.x || max.y <= min.y) return;
  Quad(texture, {float2(min.x, max.y), max, float2(max.x, min.y), min}, uv, colour);
}

// uvs needs an entry for each point. Five points give three triangles, so nine indices.
void UiMesh::Fan(int texture, std::span<const float2> points, std::span<const float2> uvs, float4 colour) {
  if (points.size() < 3 || colour.a <= 0.0f) return;
  UiPiece& piece = PieceFor(texture);
  const int base = static_cast<int>(piece.vertexCount);
  const SDL_Color c = render::ToVertexColor(colour);
  for (std::size_t i = 0; i < points.size(); ++i) Vertex(points[i], uvs[i], c);
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
    _indices.insert(_indices.end(), {base, base + i, base + i + 1});
  }
  piece.vertexCount += static_cast<std::uint32_t>(points.size());
  piece.indexCount += static_cast<std::uint32_t>(points.size() - 2) * 3;
}

}  // namespace ui
