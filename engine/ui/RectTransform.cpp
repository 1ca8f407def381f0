/*
 * Resolves anchors, pivot and offsets into a size and a map from local space to the screen, and
 * answers point queries by that map's inverse. Place needs the parent's corners and finished map,
 * so parents are placed before their children; a root takes both from its canvas through
 * PlaceRoot.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"

namespace ui {

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin = float2(0.0f);
  anchorMax = float2(1.0f);
  sizeDelta = float2(-(left + right), -(bottom + top));
  // The pivot's place inside the inset area: offsets move it by their weighted difference.
  anchoredPosition = float2(left * (1.0f - pivot.x) - right * pivot.x, bottom * (1.0f - pivot.y) - top * pivot.y);
}

std::optional<float2> RectTransform::ScreenToLocal(float2 screen) const {
  if (!_laidOut) return std::nullopt;
  const auto inverse = _toScreen.Inverse();
  if (!inverse) return std::nullopt;
  return inverse->Apply(screen);
}

bool RectTransform::ContainsScreenPoint(float2 screen) const {
  const auto local = ScreenToLocal(screen);
  if (!local) return false;
  const float2 lo = RectMin(), hi = RectMax();
  // Tested in local space, so turned and scaled rectangles are hit by their true shape. Edges
  // count as inside.
  return local->x >= lo.x && local->x <= hi.x && local->y >= lo.y && local->y <= hi.y;
}

void RectTransform::Place(float2 parentMin, float2 parentMax, const Affine2& parentToScreen) {
  const float2 parentSize = parentMax - parentMin;
  const float2 areaMin = parentMin + anchorMin * parentSize;
  const float2 areaMax = parentMin + anchorMax * parentSize;
  // Insets larger than the parent would give a negative size; it stops at 0.
  _size = glm::max(areaMax - areaMin + sizeDelta, float2(0.0f));
  const float2 pivotAt = areaMin + (areaMax - areaMin) * pivot + anchoredPosition;

  // Scale and turn as the transform says, seen in the plane (a half turn about y mirrors).
  const scene::Transform& t = GetGameObject().transform;
  // Only x and y of the turned axes are kept, so a turn of 60° about y halves the width.
  const float3 xAxis = t.localRotation * float3(t.localScale.x, 0.0f, 0.0f);
  const float3 yAxis = t.localRotation * float3(0.0f, t.localScale.y, 0.0f);
  _toScreen = parentToScreen * Affine2{float2(xAxis), float2(yAxis), pivotAt};
  _laidOut = true;
}

void RectTransform::PlaceRoot(float2 size, const Affine2& toScreen) {
  _size = size;
  _toScreen = toScreen;
  _laidOut = true;
}

}  // namespace ui
