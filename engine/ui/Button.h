#pragma once
// A control that calls its handlers when clicked: pressed and released over it, or submitted
// from the keyboard or gamepad while selected.
//
//   _clicks.push_back(button.onClick.Connect([this] { Close(); }));  // held by the owner
#include "engine/core/Action.h"
#include "engine/ui/Selectable.h"

namespace ui {

class Button final : public Selectable {
 public:
  core::Action<> onClick;

  void OnPointerUp(float2 screen, bool inside) override;
  void OnSubmit() override;
};

}  // namespace ui
