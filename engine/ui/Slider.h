#pragma once
// A value between two bounds, set by dragging along the slider or stepping with the keyboard or
// gamepad; its fill and handle rectangles are anchored to the value before each layout.
#include "engine/core/Action.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Selectable {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  scene::Ref<RectTransform> fillRect;
  // Dragging follows the handle's parent rectangle (the slide area), or the slider's own.
  scene::Ref<RectTransform> handleRect;
  core::Action<float> onValueChanged;

  float Value() const { return _value; }
  // Clamped (and rounded for whole numbers); tells onValueChanged when it changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value) { _value = Clamp(value); }
  float NormalizedValue() const;

  void OnPointerDown(float2 screen) override { SetFromPointer(screen); }
  void OnDrag(float2 screen) override { SetFromPointer(screen); }
  bool OnMove(MoveDirection direction) override;
  void BeforeLayout() override;
  void RemapRefs(const scene::RefRemap& remap) override;

 private:
  bool Horizontal() const;
  bool Reversed() const;
  float Clamp(float value) const;
  void SetFromPointer(float2 screen);

  float _value = 0.0f;
};

}  // namespace ui
