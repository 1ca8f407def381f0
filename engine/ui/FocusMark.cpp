/*
 * Draws a hollow rectangle around the selected control as four untextured quads in screen pixels.
 * The selection is checked for reach, its canvas is looked up in the layout, and two opposite
 * corners are mapped to the screen with the results of the last layout. If the canvas or the
 * rectangle is missing, nothing is drawn.
 */
#include "engine/ui/FocusMark.h"

#include <array>

#include "engine/render/TextureBank.h"
#include "engine/render/VertexColor.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace ui {
namespace {

constexpr float GAP = 2.0f;        // screen pixels between the control and the ring
constexpr float THICKNESS = 4.0f;  // of the ring

// Searches through the placed graphics, so a control that none of them belongs to has no canvas
// here and gets no ring.
const PlacedCanvas* CanvasOf(const UiLayout& layout, const Selectable& control) {
  for (const PlacedCanvas& canvas : layout.Canvases()) {
    for (const PlacedGraphic& placed : canvas.graphics) {
      if (placed.control == &control) return &canvas;
    }
  }
  return nullptr;
}

}  // namespace

void DrawFocusMark(const UiLayout& layout, const Selectable* selected, render::Renderer& renderer) {
  if (selected == nullptr || !EventSystem::CanReach(layout, *selected)) return;
  const PlacedCanvas* canvas = CanvasOf(layout, *selected);
  const RectTransform* rect = selected->GetComponent<RectTransform>();
  if (canvas == nullptr || rect == nullptr) return;
  const float2 a = rect->LocalToScreen().Apply(rect->RectMin());
  const float2 b = rect->LocalToScreen().Apply(rect->RectMax());
  // Local y points up and screen y down, so a is not the top left. With a at (50, 120) and b at
  // (150, 80), min and max give (50, 80) and (150, 120), which the gap widens to (48, 78) and
  // (152, 122).
  const float2 innerMin = glm::min(a, b) - GAP;
  const float2 innerMax = glm::max(a, b) + GAP;
  const float2 outerMin = innerMin - THICKNESS;
  const float2 outerMax = innerMax + THICKNESS;
  // Outer corners 0-3, inner corners 4-7, each clockwise from the top left; four quads between.
  const std::array<float2, 8> corners = {outerMin, {outerMax.x, outerMin.y}, outerMax, {outerMin.x, outerMax.y},
                                         innerMin, {innerMax.x, innerMin.y}, innerMax, {innerMin.x, innerMax.y}};
  const SDL_Color color = render::ToVertexColor(FOCUS_MARK_COLOR);
  std::array<SDL_Vertex, 8> vertices{};
  for (std::size_t i = 0; i < corners.size(); ++i) vertices[i] = {{corners[i].x, corners[i].y}, color, {0.0f, 0.0f}};
  // Six indices per side, joining an outer edge to the inner edge beside it: 0, 1, 5, 4 is the
  // top.
  static constexpr std::array<int, 24> RING = {0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5,
                                               2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
  renderer.DrawGeometry(render::NO_TEXTURE, canvas->pass, canvas->layer, canvas->sortingOrder, vertices, RING);
}

}  // namespace ui
