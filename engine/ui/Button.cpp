/*
 * Turns releases and submits into clicks, provided the button is interactable at that moment.
 */
#include "engine/ui/Button.h"

namespace ui {

void Button::OnPointerUp(float2, bool inside) {
  if (inside && IsInteractable()) onClick.Invoke();
}

void Button::OnSubmit() {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace ui
