/*
 * Turns a pointer position or a navigation step into a value between the bounds, and the value
 * back into anchors for the fill and handle. Both inputs end in SetValue, which clamps and
 * notifies; BeforeLayout later reads the normalized value to place the parts. Reversed directions
 * flip the fraction on the way in and again on the way out.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace ui {

bool Slider::Horizontal() const {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
}

bool Slider::Reversed() const {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::Clamp(float value) const {
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  value = std::clamp(value, lo, hi);
  return wholeNumbers ? std::round(value) : value;
}

// Compares after clamping and rounding, so a drag within one whole step notifies nobody. The value
// is stored first, so a listener reading Value() sees the new one.
void Slider::SetValue(float value) {
  const float clamped = Clamp(value);
  if (clamped == _value) return;
  _value = clamped;
  onValueChanged.Invoke(_value);
}

float Slider::NormalizedValue() const {
  // Equal bounds would divide by zero.
  if (maxValue == minValue) return 0.0f;
  return std::clamp((_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetFromPointer(float2 screen) {
  if (!IsInteractable()) return;
  const RectTransform* area = nullptr;
  if (const RectTransform* handle = handleRect.Get()) {
    if (const scene::GameObject* parent = handle->GetGameObject().Parent()) area = parent->GetComponent<RectTransform>();
  }
  if (!area) area = GetComponent<RectTransform>();
  if (!area) return;
  const auto local = area->ScreenToLocal(screen);
  if (!local) return;
  const int axis = Horizontal() ? 0 : 1;
  const float length = area->Size()[axis];
  if (length <= 0.0f) return;
  float t = std::clamp(((*local)[axis] - area->RectMin()[axis]) / length, 0.0f, 1.0f);
  // With bounds 0 to 10 and RightToLeft, a press a quarter of the way from the left gives 0.25,
  // flipped to 0.75: the value is 7.5, or 8 with wholeNumbers.
  if (Reversed()) t = 1.0f - t;
  SetValue(minValue + t * (maxValue - minValue));
}

bool Slider::OnMove(MoveDirection move) {
  const bool alongAxis = Horizontal() ? (move == MoveDirection::Left || move == MoveDirection::Right)
                                      : (move == MoveDirection::Up || move == MoveDirection::Down);
  if (!alongAxis || !IsInteractable()) return false;
  // Right raises a LeftToRight slider and lowers a RightToLeft one; Down raises a TopToBottom one.
  const bool towardsMax = (move == MoveDirection::Right || move == MoveDirection::Up) != Reversed();
  const float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
  SetValue(_value + (towardsMax ? step : -step));
  return true;
}

void Slider::BeforeLayout() {
  const float n = NormalizedValue();
  const int axis = Horizontal() ? 0 : 1;
  if (RectTransform* fill = fillRect.Get()) {
    fill->anchorMin = float2(0.0f);
    fill->anchorMax = float2(1.0f);
    if (Reversed()) {
      // A reversed fill grows back from the far edge: n = 0.25 spans 0.75 to 1.
      fill->anchorMin[axis] = 1.0f - n;
    } else {
      fill->anchorMax[axis] = n;
    }
  }
  if (RectTransform* handle = handleRect.Get()) {
    handle->anchorMin = float2(0.0f);
    handle->anchorMax = float2(1.0f);
    handle->anchorMin[axis] = handle->anchorMax[axis] = Reversed() ? 1.0f - n : n;
  }
}

void Slider::RemapRefs(const scene::RefRemap& remap) {
  Selectable::RemapRefs(remap);
  remap(fillRect);
  remap(handleRect);
}

}  // namespace ui
