/*
 * Appends meshes to shared vertex and index arrays and keeps one command per mesh with its offsets
 * and counts.
 */
#include "engine/render/DrawList.h"

namespace render {

void DrawList::Clear() {
  _commands.clear();
  _vertices.clear();
  _indices.clear();
}

void DrawList::Add(int texture, std::uint64_t sortKey, std::span<const SDL_Vertex> vertices,
                   std::span<const int> indices) {
  if (vertices.empty() || indices.empty()) return;
  // The command goes in before the data, because its offsets are the array sizes so far: after one
  // quad the next mesh starts at vertex 4 and index 6.
  _commands.push_back({sortKey, static_cast<std::uint32_t>(_commands.size()), texture,
                       static_cast<std::uint32_t>(_vertices.size()),
                       static_cast<std::uint32_t>(vertices.size()),
                       static_cast<std::uint32_t>(_indices.size()),
                       static_cast<std::uint32_t>(indices.size())});
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
  _indices.insert(_indices.end(), indices.begin(), indices.end());
}

void DrawList::AddQuad(int texture, std::uint64_t sortKey, const std::array<SDL_Vertex, 4>& corners) {
  // The two triangles share the diagonal from corner 0 to corner 2, so corners must run round the
  // quad.
  static constexpr std::array<int, 6> QUAD_INDICES = {0, 1, 2, 0, 2, 3};
  Add(texture, sortKey, corners, QUAD_INDICES);
}

}  // namespace render
