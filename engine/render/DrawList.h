#pragma once
// What a frame draws, in submission order: meshes in logical screen pixels, each with its
// texture and its place in the sorting (pass, layer, order in layer).
#include <SDL.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/SortingLayer.h"

namespace render {

// World geometry first, then screen-space overlays (UI canvases, readouts) on top.
enum class DrawPass : std::uint8_t { World, Screen };

struct DrawCommand {
  std::uint64_t sortKey = 0;  // pass, layer, order in layer
  std::uint32_t sequence = 0;
  int texture = -1;
  std::uint32_t firstVertex = 0;
  std::uint32_t vertexCount = 0;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

class DrawList {
 public:
  static std::uint64_t SortKey(DrawPass pass, SortingLayer layer, int orderInLayer) {
    const auto biasedOrder = static_cast<std::uint64_t>(static_cast<std::uint32_t>(orderInLayer) ^ 0x80000000u);
    return static_cast<std::uint64_t>(pass) << 40 | static_cast<std::uint64_t>(layer.order) << 32 | biasedOrder;
  }

  void Clear();

  // Indices count from the first of this mesh's vertices.
  void Add(int texture, std::uint64_t sortKey, std::span<const SDL_Vertex> vertices,
           std::span<const int> indices);
  void AddQuad(int texture, std::uint64_t sortKey, const std::array<SDL_Vertex, 4>& corners);

  const std::vector<DrawCommand>& Commands() const { return _commands; }
  const std::vector<SDL_Vertex>& Vertices() const { return _vertices; }
  const std::vector<int>& Indices() const { return _indices; }

 private:
  std::vector<DrawCommand> _commands;
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
};

}  // namespace render
