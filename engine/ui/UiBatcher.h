#pragma once
// Meshes each canvas and hands it to the renderer in as few runs of one texture as overlaps
// allow. A graphic gets a depth: the deepest earlier graphic it overlaps on screen, one deeper if
// that one draws from another texture. Drawing by (depth, texture, tree order) then keeps every
// overlap in tree order while graphics that do not touch share runs, so a panel of buttons,
// icons and labels costs a few draw calls instead of one per graphic. A graphic drawing from
// several textures (an outlined text whose glyphs sit on two pages) steps one depth at each
// change of texture, so its own pieces keep their order too.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiMesh.h"

namespace ui {

class UiBatcher {
 public:
  // outputScale: device pixels per screen pixel, for the size texts are rasterised at.
  void Submit(const UiLayout& layout, render::Renderer& renderer, float outputScale = 1.0f);

 private:
  struct Drawn {
    std::size_t firstPiece = 0;
    std::size_t pieceCount = 0;
    int texture = -1;  // the one texture, or MIXED
    float2 min{0.0f};
    float2 max{0.0f};
    int depth = 0;
    int span = 0;  // depths above `depth` its own pieces take, one a change of texture
  };
  struct Order {
    int depth;
    int texture;
    std::uint32_t piece;
  };

  static constexpr int GRID = 16;

  void AssignDepths();
  void SubmitCanvas(const PlacedCanvas& canvas, render::Renderer& renderer, float outputScale);

  UiMesh _mesh;
  std::vector<Drawn> _drawn;
  std::vector<Order> _order;
  std::array<std::vector<std::uint32_t>, GRID * GRID> _bins;
  std::vector<std::uint32_t> _stamps;  // which graphic last tested each one
};

}  // namespace ui
