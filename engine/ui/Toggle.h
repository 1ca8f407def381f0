#pragma once
// An on/off control: a click flips it, and its check graphic shows only while it is on.
#include "engine/core/Action.h"
#include "engine/ui/Selectable.h"

namespace ui {

class Toggle final : public Selectable {
 public:
  scene::Ref<Graphic> graphic;  // the check mark
  core::Action<bool> onValueChanged;

  bool IsOn() const { return _isOn; }
  // Tells onValueChanged when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { _isOn = on; }

  void OnPointerUp(float2 screen, bool inside) override;
  void OnSubmit() override;
  void ApplyLook() override;
  void RemapRefs(const scene::RefRemap& remap) override;

 private:
  bool _isOn = true;
};

}  // namespace ui
