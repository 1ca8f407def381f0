/*
 * Keeps the enabled controls in one shared list and derives each control's look from its flags and
 * the event system. State() is worked out on every call rather than stored, and ApplyLook turns
 * the result into a tint. The selection itself belongs to the event system, so a control only asks
 * about it.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/EnabledList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace ui {

using EnabledControls = scene::EnabledList<Selectable>;

// The copy takes the settings but starts unpressed, unhovered and unlisted; it joins the enabled
// list through its own OnEnable.
Selectable::Selectable(const Selectable& other)
    : scene::Component(other), interactable(other.interactable), navigable(other.navigable), colors(other.colors),
      targetGraphic(other.targetGraphic) {}

Selectable::~Selectable() { EnabledControls::Remove(this); }

void Selectable::OnEnable() { EnabledControls::Add(this); }

void Selectable::OnDisable() {
  EnabledControls::Remove(this);
  _pressed = _hovered = false;
}

void Selectable::RemapRefs(const scene::RefRemap& remap) { remap(targetGraphic); }

const std::vector<Selectable*>& Selectable::Enabled() { return EnabledControls::Items(); }

// The order of the tests is the priority: a control both selected and hovered reports Selected,
// and one that is not interactable reports Disabled even while pressed.
SelectionState Selectable::State() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (_pressed) return SelectionState::Pressed;
  if (IsSelected()) return SelectionState::Selected;
  if (_hovered) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  if (EventSystem* events = EventSystem::Current()) events->SetSelected(this);
}

bool Selectable::IsSelected() const {
  const EventSystem* events = EventSystem::Current();
  return events && events->Selected() == this;
}

void Selectable::ApplyLook() {
  Graphic* target = targetGraphic.Get();
  if (!target) target = GetComponent<Graphic>();
  if (!target) return;
  switch (State()) {
    case SelectionState::Normal: target->SetTint(colors.normal); break;
    case SelectionState::Highlighted: target->SetTint(colors.highlighted); break;
    case SelectionState::Pressed: target->SetTint(colors.pressed); break;
    case SelectionState::Selected: target->SetTint(colors.selected); break;
    case SelectionState::Disabled: target->SetTint(colors.disabled); break;
  }
}

}  // namespace ui
