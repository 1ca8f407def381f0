/*
 * Turns the enabled canvases into lists of placed graphics that drawing and pointer tests share.
 * Run finds the root canvases; PlaceRoot sizes each one and hands it to Visit, which walks the
 * tree depth first and passes alpha, interactability, blocking, canvas and nearest control down by
 * value. Graphics land in _canvases as they are met, and the canvases are sorted once the walks
 * are over. Raycast answers for the latest Run, whose lists hold plain pointers that must not
 * outlive their components.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace ui {
namespace {

// An unknown name falls back to Default. Run asks again for every canvas, so the names already
// reported are kept in the context and each one logs a single warning.
render::SortingLayer LayerNamed(const std::string& name) {
  if (const auto layer = render::SortingLayers::Find(name)) return *layer;
  struct Warned {
    std::set<std::string> names;
  };
  if (core::Context::Current().Get<Warned>().names.insert(name).second) core::Log::Warning("ui: no sorting layer \"{}\"; the canvas sorts on Default", name);
  return render::SortingLayers::Default();
}

// Only an active, enabled canvas above counts. A nested canvas is left to its ancestor's Visit, or
// it would be laid out twice; one that has just disabled canvases above it is a root of its own.
bool HasCanvasAbove(const scene::GameObject& object) {
  for (const scene::GameObject* up = object.Parent(); up; up = up->Parent()) {
    const Canvas* canvas = up->GetComponent<Canvas>();
    if (canvas && canvas->IsActiveAndEnabled()) return true;
  }
  return false;
}

// World units to screen pixels through the orthographic camera (y flips).
Affine2 CameraToScreen(const render::Camera& camera) {
  // With an 800 by 600 viewport, 100 pixels per unit and the camera at (1, 2), the offset is (300,
  // 500), so world point (1, 2) lands on (400, 300), the centre.
  const float ppu = camera.PixelsPerUnit();
  return {float2(ppu, 0.0f), float2(0.0f, -ppu),
          float2(camera.viewportSize.x * 0.5f - camera.position.x * ppu, camera.viewportSize.y * 0.5f + camera.position.y * ppu)};
}

}  // namespace

int UiLayout::GraphicCount() const {
  int count = 0;
  for (const PlacedCanvas& c : _canvases) count += static_cast<int>(c.graphics.size());
  return count;
}

// Returns an index, not a reference, because a nested canvas found later can reallocate _canvases.
// ScreenSpaceCamera canvases are fitted to the screen but drawn in the World pass.
std::size_t UiLayout::AddCanvas(Canvas& canvas) {
  PlacedCanvas placed;
  placed.canvas = &canvas;
  placed.pass = canvas.renderMode == RenderMode::ScreenSpaceOverlay ? render::DrawPass::Screen : render::DrawPass::World;
  placed.layer = LayerNamed(canvas.sortingLayerName);
  placed.sortingOrder = canvas.sortingOrder;
  _canvases.push_back(std::move(placed));
  return _canvases.size() - 1;
}

void UiLayout::Run(float2 screen, const render::Camera& camera) {
  Canvas::SetLastScreen(screen);
  _canvases.clear();
  for (Canvas* canvas : Canvas::Enabled()) {
    if (!canvas->IsActiveAndEnabled() || HasCanvasAbove(canvas->GetGameObject())) continue;
    PlaceRoot(*canvas, screen, camera);
  }
  // Sorting waits until here because Visit files graphics by canvas index. The sort is stable:
  // canvases with equal keys keep the order they were found in, so a nested one draws over its
  // parent.
  _order.resize(_canvases.size());
  for (std::size_t i = 0; i < _order.size(); ++i) _order[i] = i;
  std::stable_sort(_order.begin(), _order.end(), [&](std::size_t a, std::size_t b) {
    const PlacedCanvas& x = _canvases[a];
    const PlacedCanvas& y = _canvases[b];
    return std::tie(x.pass, x.layer.order, x.sortingOrder) < std::tie(y.pass, y.layer.order, y.sortingOrder);
  });
  std::vector<PlacedCanvas> sorted;
  sorted.reserve(_canvases.size());
  for (std::size_t i : _order) sorted.push_back(std::move(_canvases[i]));
  _canvases = std::move(sorted);
}

void UiLayout::PlaceRoot(Canvas& canvas, float2 screen, const render::Camera& camera) {
  scene::GameObject& object = canvas.GetGameObject();
  RectTransform* rect = object.GetComponent<RectTransform>();
  if (!rect) return;
  if (canvas.renderMode == RenderMode::WorldSpace) {
    const float4x4 world = object.LocalToWorld();
    const Affine2 toScreen = CameraToScreen(camera) * Affine2{float2(world[0]), float2(world[1]), float2(world[3])};
    rect->PlaceRoot(glm::max(rect->sizeDelta, float2(0.0f)), toScreen);
    // Pixels per canvas unit, from the length of the mapped y axis: at 100 pixels per world unit,
    // an unrotated canvas scaled by 0.01 gets 1.
    canvas._scaleFactor = glm::length(toScreen.y);
  } else {
    canvas.FitScreen(*rect, screen);
  }
  Inherited inherited;
  inherited.canvas = AddCanvas(canvas);
  // The canvas object's own groups, graphics and controls count like a child's.
  Visit(object, rect->RectMin(), rect->RectMax(), rect->LocalToScreen(), inherited, true);
}

void UiLayout::Visit(scene::GameObject& object, float2 parentMin, float2 parentMax, const Affine2& parentToScreen,
                     Inherited inherited, bool isRoot) {
  if (!object.ActiveInHierarchy()) return;
  RectTransform* rect = object.GetComponent<RectTransform>();
  // An object without a rectangle is rare in a UI tree; its parts are sorted out afresh.
  UiParts loose;
  UiParts& parts = rect ? rect->Parts() : loose;
  if (!rect) loose.Refresh(object);
  // Folded before the controls below read the result; an alpha of 0.5 inside another 0.5 gives
  // 0.25.
  ForEachLive(parts.groups, [&](const CanvasGroup& group) {
    inherited.alpha *= group.alpha;
    inherited.interactable = inherited.interactable && group.interactable;
    inherited.blocks = inherited.blocks && group.blocksRaycasts;
  });
  if (parts.canvas && !parts.canvas->IsMarkedForDestroy() && parts.canvas->IsEnabled() && !isRoot) {
    inherited.canvas = AddCanvas(*parts.canvas);
  }
  ForEachLive(parts.controls, [&](Selectable& control) {
    control._groupsAllow = inherited.interactable;
    control.BeforeLayout();
    inherited.control = &control;
  });
  // An object without a rectangle passes its parent's on to its children.
  if (!rect) {
    // Its groups, canvas and controls still count for what is below it, but its graphics and
    // layout groups are skipped: both need a rectangle.
    VisitChildren(object, parentMin, parentMax, parentToScreen, inherited);
    return;
  }
  if (!isRoot) rect->Place(parentMin, parentMax, parentToScreen);
  ForEachLive(parts.layouts, [&](const LayoutGroup& group) { group.Arrange(rect->Size()); });
  ForEachLive(parts.graphics, [&](Graphic& graphic) {
    _canvases[inherited.canvas].graphics.push_back(
        {&graphic, rect, inherited.alpha, graphic.raycastTarget && inherited.blocks, inherited.control});
  });
  ForEachLive(parts.controls, [](Selectable& control) { control.ApplyLook(); });
  VisitChildren(object, rect->RectMin(), rect->RectMax(), rect->LocalToScreen(), inherited);
}

void UiLayout::VisitChildren(scene::GameObject& object, float2 min, float2 max, const Affine2& toScreen,
                             const Inherited& inherited) {
  for (std::size_t i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), min, max, toScreen, inherited);
}

UiHit UiLayout::Raycast(float2 screen) const {
  for (auto canvas = _canvases.rbegin(); canvas != _canvases.rend(); ++canvas) {
    // Front to back, so the first match is the top-most. Alpha is not tested: a fully faded
    // graphic still takes the pointer unless its group stops blocking.
    for (auto placed = canvas->graphics.rbegin(); placed != canvas->graphics.rend(); ++placed) {
      if (placed->hittable && placed->rect->ContainsScreenPoint(screen)) return {placed->graphic, placed->control};
    }
  }
  return {};
}

}  // namespace ui
