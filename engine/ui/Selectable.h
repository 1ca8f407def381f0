#pragma once
// A control the pointer and the keyboard or gamepad can reach: it shows its state (normal,
// highlighted, pressed, selected, disabled) by tinting its target graphic, and is interactable
// only while it and every canvas group above it say so. The event system calls the On... steps.
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"

namespace ui {

struct ColorBlock {
  float4 normal{1.0f};
  float4 highlighted{0.96f, 0.96f, 0.96f, 1.0f};
  float4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
  float4 selected{0.96f, 0.96f, 0.96f, 1.0f};
  float4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// A step of keyboard or gamepad navigation, in screen directions (y down).
enum class MoveDirection { Left, Right, Up, Down };

class Selectable : public scene::Component {
 public:
  bool interactable = true;
  // Keyboard and gamepad may select it; false leaves it to pointers (a control with keys of its
  // own, which a press meant for something else must not work).
  bool navigable = true;
  ColorBlock colors;
  // Tinted by the state; empty: the graphic on the same object.
  scene::Ref<Graphic> targetGraphic;

  ~Selectable() override;
  void OnEnable() override;
  void OnDisable() override;
  void RemapRefs(const scene::RefRemap& remap) override;

  // Its own flag and the canvas groups above it at the last layout.
  bool IsInteractable() const { return interactable && _groupsAllow; }
  SelectionState State() const;
  // Makes it the event system's selected control (keyboard and gamepad act on it).
  void Select();
  bool IsSelected() const;

  virtual void OnPointerDown(float2 /*screen*/) {}
  virtual void OnDrag(float2 /*screen*/) {}
  // inside: the pointer came up over this control.
  virtual void OnPointerUp(float2 /*screen*/, bool /*inside*/) {}
  virtual void OnSubmit() {}
  // A navigation step while selected; true when the control used it (a slider steps).
  virtual bool OnMove(MoveDirection /*direction*/) { return false; }

  // Before its subtree is laid out: controls that move their parts (slider) do it here.
  virtual void BeforeLayout() {}
  // After layout: shows the state on the graphics.
  virtual void ApplyLook();

  // Enabled selectables in the order they were enabled.
  static const std::vector<Selectable*>& Enabled();

 protected:
  Selectable() = default;
  Selectable(const Selectable& other);

 private:
  friend class EventSystem;
  friend class UiLayout;
  bool _groupsAllow = true;
  bool _pressed = false;
  bool _hovered = false;
};

}  // namespace ui
