#pragma once
// Where a UI object sits inside its parent's rectangle. Anchors are fractions of the parent's
// rectangle (0,0 bottom-left, 1,1 top-right); equal anchors pin a point, apart ones stretch. The
// pivot is the point of the object's own rectangle that anchoredPosition places (relative to the
// anchors' reference point), and about which the object's transform scales and turns; scale and
// rotation come from the object's transform, so the scene's transform tweens work on UI too.
//
//   RectTransform& r = object.AddComponent<ui::RectTransform>();
//   r.SetAnchor({0.5f, 1.0f});              // pinned to the top centre of the parent
//   r.pivot = {0.5f, 1.0f};
//   r.anchoredPosition = {0.0f, -40.0f};    // 40 units below it
//   r.sizeDelta = {300.0f, 80.0f};
//   r.Stretch(20.0f);                       // or: fill the parent, 20 units in on every side
#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/UiParts.h"

namespace ui {

class RectTransform final : public scene::Component {
 public:
  float2 anchorMin{0.5f};
  float2 anchorMax{0.5f};
  float2 pivot{0.5f};
  float2 anchoredPosition{0.0f};
  // The size when the anchors meet; how much larger than the anchored area when they are apart.
  float2 sizeDelta{100.0f};

  void SetAnchor(float2 anchor) { anchorMin = anchorMax = anchor; }
  // Fills the parent, with insets on each side.
  void Stretch(float inset = 0.0f) { Stretch(inset, inset, inset, inset); }
  void Stretch(float left, float bottom, float right, float top);

  // Results of the last layout: the rectangle's size in its own units and the map from its
  // local space (origin at the pivot, y up) to screen pixels (y down).
  float2 Size() const { return _size; }
  float2 RectMin() const { return -pivot * _size; }
  float2 RectMax() const { return (1.0f - pivot) * _size; }
  const Affine2& LocalToScreen() const { return _toScreen; }
  bool IsLaidOut() const { return _laidOut; }
  // Null before the first layout or when the rectangle is flattened (scale 0).
  std::optional<float2> ScreenToLocal(float2 screen) const;
  bool ContainsScreenPoint(float2 screen) const;
  float2 ScreenCentre() const { return _toScreen.Apply((RectMin() + RectMax()) * 0.5f); }

  // Places this rectangle inside a parent rectangle of the given local corners.
  void Place(float2 parentMin, float2 parentMax, const Affine2& parentToScreen);
  // A root: the canvas gives the size and the map itself.
  void PlaceRoot(float2 size, const Affine2& toScreen);

  // The object's UI components, for the layout.
  UiParts& Parts() {
    _parts.Refresh(GetGameObject());
    return _parts;
  }

 private:
  float2 _size{0.0f};
  Affine2 _toScreen;
  bool _laidOut = false;
  UiParts _parts;
};

}  // namespace ui
