/*
 * Keeps the list of enabled canvases and fits screen-space ones to the screen. Enabling such a
 * canvas sizes it at once from the last recorded screen, which is kept per context.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <optional>

#include "engine/core/Context.h"
#include "engine/core/Platform.h"
#include "engine/scene/EnabledList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace ui {
namespace {

struct LastScreenSize {
  std::optional<float2> size;
};

std::optional<float2>& LastScreen() { return core::Context::Current().Get<LastScreenSize>().size; }

}  // namespace

using EnabledCanvases = scene::EnabledList<Canvas>;

void Canvas::SetLastScreen(float2 screen) { LastScreen() = screen; }

void Canvas::FitScreen(RectTransform& rect, float2 screen) {
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  // The lower bound keeps the division by the scale away from zero.
  const float scale = scaler && scaler->IsEnabled() ? std::max(scaler->ScaleFor(screen), 1e-4f) : 1.0f;
  // Canvas y runs up and screen y runs down, hence the flipped pivot and negative y axis. On a
  // 1080x1920 screen at scale 2, a pivot of (0.5, 0) gives a 540x960 canvas with its origin at
  // pixel (540, 1920).
  const float2 pivotOnScreen(rect.pivot.x * screen.x, (1.0f - rect.pivot.y) * screen.y);
  rect.PlaceRoot(screen / scale, Affine2{float2(scale, 0.0f), float2(0.0f, -scale), pivotOnScreen});
  _scaleFactor = scale;
}

// Repeated here so that the list keeps no pointer to a canvas destroyed while still enabled.
Canvas::~Canvas() { EnabledCanvases::Remove(this); }

void Canvas::OnEnable() {
  EnabledCanvases::Add(this);
  RectTransform* rect = GetComponent<RectTransform>();
  if (!rect || renderMode == RenderMode::WorldSpace) return;
  const float2 platform(static_cast<float>(core::Platform::ScreenWidth()), static_cast<float>(core::Platform::ScreenHeight()));
  FitScreen(*rect, LastScreen().value_or(platform));
}

void Canvas::OnDisable() { EnabledCanvases::Remove(this); }

const std::vector<Canvas*>& Canvas::Enabled() { return EnabledCanvases::Items(); }

}  // namespace ui
