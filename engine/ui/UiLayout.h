#pragma once
// One pass over every enabled canvas: rectangles placed (parents before children, layout groups
// before the children they place), canvas groups folded down the tree, controls told whether
// they are interactable, and the graphics gathered in drawing order, canvas by canvas from the
// bottom one to the top one. Pointer hits are tested against the result.
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Affine2.h"

namespace render {
struct Camera;
}

namespace scene {
class GameObject;
}

namespace ui {

class Canvas;
class Graphic;
class RectTransform;
class Selectable;

struct PlacedGraphic {
  Graphic* graphic = nullptr;
  RectTransform* rect = nullptr;
  float alpha = 1.0f;       // of the canvas groups above
  bool hittable = true;     // a raycast target under groups that block the pointer
  Selectable* control = nullptr;  // the nearest control at or above it
};

struct PlacedCanvas {
  Canvas* canvas = nullptr;
  render::DrawPass pass = render::DrawPass::Screen;
  render::SortingLayer layer = render::SortingLayers::Default();
  int sortingOrder = 0;
  std::vector<PlacedGraphic> graphics;  // back to front
};

struct UiHit {
  Graphic* graphic = nullptr;
  Selectable* control = nullptr;
};

class UiLayout {
 public:
  // screen: the logical screen in pixels; the camera places world-space canvases.
  void Run(float2 screen, const render::Camera& camera);

  const std::vector<PlacedCanvas>& Canvases() const { return _canvases; }
  int GraphicCount() const;
  // The top-most graphic under the point that takes the pointer, and its control.
  UiHit Raycast(float2 screen) const;

 private:
  struct Inherited {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocks = true;
    std::size_t canvas = 0;
    Selectable* control = nullptr;
  };

  void PlaceRoot(Canvas& canvas, float2 screen, const render::Camera& camera);
  void Visit(scene::GameObject& object, float2 parentMin, float2 parentMax, const Affine2& parentToScreen,
             Inherited inherited, bool isRoot = false);
  void VisitChildren(scene::GameObject& object, float2 min, float2 max, const Affine2& toScreen,
                     const Inherited& inherited);
  std::size_t AddCanvas(Canvas& canvas);

  std::vector<PlacedCanvas> _canvases;
  std::vector<std::size_t> _order;  // _canvases indices, bottom to top
};

}  // namespace ui
