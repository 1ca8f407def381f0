/*
 * Flips a stored on/off value from a pointer release or a submit, notifying only on a real change.
 */
#include "engine/ui/Toggle.h"

namespace ui {

void Toggle::SetIsOn(bool on) {
  if (_isOn == on) return;
  _isOn = on;
  onValueChanged.Invoke(on);
}

void Toggle::OnPointerUp(float2, bool inside) {
  // A release outside the control leaves the value alone, so a press can be cancelled by dragging
  // off.
  if (inside && IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::OnSubmit() {
  if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::ApplyLook() {
  Selectable::ApplyLook();
  // The check is hidden by zero alpha, not disabled.
  if (Graphic* check = graphic.Get()) check->SetTint(float4(1.0f, 1.0f, 1.0f, _isOn ? 1.0f : 0.0f));
}

void Toggle::RemapRefs(const scene::RefRemap& remap) {
  Selectable::RemapRefs(remap);
  remap(graphic);
}

}  // namespace ui
