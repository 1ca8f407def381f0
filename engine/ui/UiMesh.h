#pragma once
// The screen-space triangles of one frame's UI, in pieces of one texture each. A graphic adds its
// pieces in rect-local units; the builder maps them to the screen as it goes.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/Affine2.h"

namespace ui {

struct UiPiece {
  int texture = -1;
  std::uint32_t firstVertex = 0;
  std::uint32_t vertexCount = 0;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;  // counted from firstVertex
};

class UiMesh {
 public:
  void Clear();
  // Every vertex added from here on goes through this map.
  void SetTransform(const Affine2& toScreen) { _toScreen = toScreen; }

  // Corners in the order top-left, top-right, bottom-right, bottom-left; uv is u0, v0, u1, v1.
  void Quad(int texture, const std::array<float2, 4>& corners, float4 uv, float4 colour);
  void AxisQuad(int texture, float2 min, float2 max, float4 uv, float4 colour);
  // A convex polygon drawn as a fan from its first point.
  void Fan(int texture, std::span<const float2> points, std::span<const float2> uvs, float4 colour);

  const std::vector<UiPiece>& Pieces() const { return _pieces; }
  const std::vector<SDL_Vertex>& Vertices() const { return _vertices; }
  const std::vector<int>& Indices() const { return _indices; }

 private:
  UiPiece& PieceFor(int texture);
  void Vertex(float2 local, float2 uv, SDL_Color colour);

  Affine2 _toScreen;
  std::vector<UiPiece> _pieces;
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
  std::size_t _openFrom = 0;  // pieces before this belong to earlier graphics

  friend class UiBatcher;
  // Starts a graphic: its pieces never merge with an earlier graphic's.
  void BeginGraphic() { _openFrom = _pieces.size(); }
};

}  // namespace ui
