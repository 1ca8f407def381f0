#pragma once
// Meshes each canvas and hands it to the renderer in as few runs of one texture as overlaps
// allow. A graphic gets a depth: the deepest earlier graphic it overlaps on screen, one deeper if
// that one draws from another texture. Drawing by (depth, texture, tree order) then keeps every
// overlap in tree order while graphics that do not touch share runs, so a panel of buttons,
// icons and labels costs a few draw calls instead of one per graphic.
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiMesh.h"

namespace ui {

class UiBatcher {
 public:
  void Submit(const UiLayout& layout, render::Renderer& renderer);

 private:
  struct Drawn {
    std::size_t firstPiece = 0;
    std::size_t pieceCount = 0;
    int texture = -1;  // the one texture, or MIXED
    float2 min{0.0f};
    float2 max{0.0f};
    int depth = 0;
  };
  struct Order {
    int depth;
    int texture;
    std::uint32_t piece;
  };

  void SubmitCanvas(const PlacedCanvas& canvas, render::Renderer& renderer);

  UiMesh _mesh;
  std::vector<Drawn> _drawn;
  std::vector<Order> _order;
};

}  // namespace ui
