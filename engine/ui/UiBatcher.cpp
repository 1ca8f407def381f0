/*
 * Builds one mesh per canvas, then decides the order in which its pieces are drawn. SubmitCanvas
 * has each graphic add its pieces and records their bounds and textures, AssignDepths compares
 * those bounds, and the sorted pieces go to the renderer. The mesh and lists are members reused
 * from canvas to canvas, so each is reset before it is filled again.
 */
#include "engine/ui/UiBatcher.h"

#include <algorithm>
#include <limits>

#include "engine/render/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace ui {
namespace {

// Marks a graphic with several textures. It never counts as sharing, not even with another mixed
// graphic, since equal marks say nothing about equal textures.
constexpr int MIXED = std::numeric_limits<int>::min();

}  // namespace

void UiBatcher::AssignDepths() {
  if (_drawn.empty()) return;
  // Graphics are binned on a coarse grid over their joint bounds, so each one is tested only
  // against the earlier ones that share a cell with it.
  float2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const Drawn& d : _drawn) {
    lo = glm::min(lo, d.min);
    hi = glm::max(hi, d.max);
  }
  // The floor keeps the division below valid when the bounds have no extent along an axis.
  const float2 cell = glm::max((hi - lo) / static_cast<float>(GRID), float2(1e-3f));
  auto cellOf = [&](float2 p) {
    // The clamp matters at the far edge: with bounds 1600 wide a cell is 100, and a point at 1600
    // would land in column 16 of 0 to 15.
    return glm::clamp(glm::ivec2((p - lo) / cell), glm::ivec2(0), glm::ivec2(GRID - 1));
  };
  for (auto& bin : _bins) bin.clear();
  _stamps.assign(_drawn.size(), std::numeric_limits<std::uint32_t>::max());
  for (std::uint32_t i = 0; i < _drawn.size(); ++i) {
    Drawn& drawn = _drawn[i];
    const glm::ivec2 from = cellOf(drawn.min), to = cellOf(drawn.max);
    for (int y = from.y; y <= to.y; ++y) {
      for (int x = from.x; x <= to.x; ++x) {
        auto& bin = _bins[static_cast<std::size_t>(y * GRID + x)];
        for (std::uint32_t j : bin) {
          // Two large graphics can share many cells; the stamp makes sure each pair is tested
          // once. The initial maximum matches no index.
          if (_stamps[j] == i) continue;
          _stamps[j] = i;
          const Drawn& below = _drawn[j];
          // Strict comparisons, so graphics that only touch at an edge do not overlap and may
          // share a depth.
          const bool overlaps = below.min.x < drawn.max.x && drawn.min.x < below.max.x &&
                                below.min.y < drawn.max.y && drawn.min.y < below.max.y;
          if (!overlaps) continue;
          const bool shares = below.texture == drawn.texture && drawn.texture != MIXED;
          // Must clear all the depths the lower graphic takes: over one at depth 1 with span 1,
          // the next starts at 3. Sharing adds nothing, as tree order settles it within one depth
          // and texture.
          drawn.depth = std::max(drawn.depth, below.depth + below.span + (shares ? 0 : 1));
        }
        // Added after the tests, so a bin holds only graphics earlier in the tree and the depths
        // read from it are final.
        bin.push_back(i);
      }
    }
  }
}

void UiBatcher::Submit(const UiLayout& layout, render::Renderer& renderer, float outputScale) {
  for (const PlacedCanvas& canvas : layout.Canvases()) SubmitCanvas(canvas, renderer, outputScale);
}

void UiBatcher::SubmitCanvas(const PlacedCanvas& canvas, render::Renderer& renderer, float outputScale) {
  _mesh.Clear();
  _drawn.clear();
  GraphicContext context;
  context.fonts = renderer.Fonts();
  if (context.fonts) {
    const auto white = context.fonts->WhitePatch();
    context.solid = {white.texture, white.uv};
  }
  for (const PlacedGraphic& placed : canvas.graphics) {
    const Affine2& toScreen = placed.rect->LocalToScreen();
    context.rectMin = placed.rect->RectMin();
    context.rectMax = placed.rect->RectMax();
    context.alpha = placed.alpha;
    // Device pixels per rect unit, measured as a length so that rotation does not change it.
    context.pixelScale = glm::length(toScreen.y) * outputScale;
    const std::size_t firstPiece = _mesh.Pieces().size();
    const std::size_t firstVertex = _mesh.Vertices().size();
    _mesh.BeginGraphic();
    _mesh.SetTransform(toScreen);
    placed.graphic->BuildMesh(_mesh, context);
    const std::size_t pieces = _mesh.Pieces().size() - firstPiece;
    // A graphic that drew nothing, such as a fully transparent text, has no first piece to read
    // below.
    if (pieces == 0) continue;

    Drawn drawn{firstPiece, pieces, _mesh.Pieces()[firstPiece].texture, float2(std::numeric_limits<float>::max()),
                float2(std::numeric_limits<float>::lowest()), 0};
    for (std::size_t i = firstPiece + 1; i < firstPiece + pieces; ++i) {
      if (_mesh.Pieces()[i].texture == _mesh.Pieces()[i - 1].texture) continue;
      drawn.texture = MIXED;
      // Textures A, A, B, A change twice, so the span is 2.
      ++drawn.span;
    }
    // Bounds come from the vertices rather than the rectangle, because text can run outside its
    // rectangle.
    for (std::size_t v = firstVertex; v < _mesh.Vertices().size(); ++v) {
      const SDL_FPoint p = _mesh.Vertices()[v].position;
      drawn.min = glm::min(drawn.min, float2(p.x, p.y));
      drawn.max = glm::max(drawn.max, float2(p.x, p.y));
    }
    _drawn.push_back(drawn);
  }
  AssignDepths();

  _order.clear();
  for (const Drawn& drawn : _drawn) {
    int depth = drawn.depth;
    for (std::size_t i = drawn.firstPiece; i < drawn.firstPiece + drawn.pieceCount; ++i) {
      // Steps at the same changes as the span count above, so the pieces fill exactly depth to
      // depth + span.
      if (i > drawn.firstPiece && _mesh.Pieces()[i].texture != _mesh.Pieces()[i - 1].texture) ++depth;
      _order.push_back({depth, _mesh.Pieces()[i].texture, static_cast<std::uint32_t>(i)});
    }
  }
  // Pieces are numbered in tree order, so the last key keeps overlaps of one depth in order.
  std::sort(_order.begin(), _order.end(), [](const Order& a, const Order& b) {
    return std::tie(a.depth, a.texture, a.piece) < std::tie(b.depth, b.texture, b.piece);
  });
  const std::span<const SDL_Vertex> vertices(_mesh.Vertices());
  const std::span<const int> indices(_mesh.Indices());
  for (const Order& order : _order) {
    const UiPiece& piece = _mesh.Pieces()[order.piece];
    renderer.DrawGeometry(piece.texture, canvas.pass, canvas.layer, canvas.sortingOrder,
                          vertices.subspan(piece.firstVertex, piece.vertexCount),
                          indices.subspan(piece.firstIndex, piece.indexCount));
  }
}

}  // namespace ui
