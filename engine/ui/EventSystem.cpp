#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace ui {
namespace {

EventSystem* current = nullptr;

Selectable* Reachable(Selectable* control) { return control && control->IsInteractable() ? control : nullptr; }

float2 ScreenDirection(MoveDirection direction) {
  switch (direction) {
    case MoveDirection::Left: return {-1.0f, 0.0f};
    case MoveDirection::Right: return {1.0f, 0.0f};
    case MoveDirection::Up: return {0.0f, -1.0f};
    case MoveDirection::Down: return {0.0f, 1.0f};
  }
  return {0.0f, 0.0f};
}

const RectTransform* PlacedRect(const Selectable& control) {
  const RectTransform* rect = control.GetComponent<RectTransform>();
  return rect && rect->IsLaidOut() && control.IsActiveAndEnabled() ? rect : nullptr;
}

}  // namespace

EventSystem::EventSystem() : _previous(current) { current = this; }

EventSystem::~EventSystem() {
  if (current == this) current = _previous;
}

EventSystem* EventSystem::Current() { return current; }

void EventSystem::Process(const UiLayout& layout, std::span<const PointerEvent> pointers,
                          const NavigationInput& navigation) {
  for (const PointerEvent& event : pointers) {
    switch (event.phase) {
      case PointerPhase::Down: Down(layout, event); break;
      case PointerPhase::Move: Move(layout, event); break;
      case PointerPhase::Up: Up(layout, event); break;
    }
  }
  if (navigation.move) Navigate(*navigation.move);
  if (navigation.submit) {
    // A control hidden since it was selected takes no submit.
    Selectable* selected = Reachable(_selected.Get());
    if (selected && selected->IsActiveAndEnabled()) selected->OnSubmit();
  }
}

void EventSystem::Down(const UiLayout& layout, const PointerEvent& event) {
  Selectable* control = Reachable(layout.Raycast(event.position).control);
  if (!control) return;
  std::erase_if(_presses, [&](const Press& p) { return p.pointer == event.id; });
  _presses.push_back({event.id, control});
  control->_pressed = true;
  SetSelected(control);
  control->OnPointerDown(event.position);
}

void EventSystem::Move(const UiLayout& layout, const PointerEvent& event) {
  Hover(Reachable(layout.Raycast(event.position).control));
  for (const Press& press : _presses) {
    if (press.pointer != event.id) continue;
    if (Selectable* control = press.control.Get()) control->OnDrag(event.position);
  }
}

void EventSystem::Up(const UiLayout& layout, const PointerEvent& event) {
  const auto press = std::find_if(_presses.begin(), _presses.end(), [&](const Press& p) { return p.pointer == event.id; });
  if (press == _presses.end()) return;
  Selectable* control = press->control.Get();
  _presses.erase(press);
  if (!control) return;
  control->_pressed = std::any_of(_presses.begin(), _presses.end(), [&](const Press& p) { return p.control.Get() == control; });
  control->OnPointerUp(event.position, layout.Raycast(event.position).control == control);
}

bool EventSystem::PressNamed(const UiLayout& layout, std::string_view name) {
  for (Selectable* control : Selectable::Enabled()) {
    const RectTransform* rect = PlacedRect(*control);
    if (control->GetGameObject().Name() != name || !rect || !Reachable(control)) continue;
    const float2 centre = rect->ScreenCentre();
    if (layout.Raycast(centre).control != control) continue;
    const PointerEvent tap[] = {{SCRIPTED_POINTER, centre, PointerPhase::Down}, {SCRIPTED_POINTER, centre, PointerPhase::Up}};
    Process(layout, tap, {});
    return true;
  }
  return false;
}

void EventSystem::Hover(Selectable* control) {
  if (Selectable* old = _hovered.Get()) old->_hovered = false;
  _hovered = control;
  if (control) control->_hovered = true;
}

void EventSystem::Navigate(MoveDirection direction) {
  Selectable* selected = Reachable(_selected.Get());
  const RectTransform* from = selected ? PlacedRect(*selected) : nullptr;
  if (selected && selected->OnMove(direction)) return;
  if (!from) {
    // Nothing selected yet: the first step picks the first control that can take it.
    for (Selectable* control : Selectable::Enabled()) {
      if (Reachable(control) && PlacedRect(*control)) {
        SetSelected(control);
        return;
      }
    }
    return;
  }
  // The nearest control roughly in that direction: alignment over squared distance.
  const float2 axis = ScreenDirection(direction);
  const float2 origin = from->ScreenCentre();
  Selectable* best = nullptr;
  float bestScore = 0.0f;
  for (Selectable* control : Selectable::Enabled()) {
    if (control == selected || !Reachable(control)) continue;
    const RectTransform* rect = PlacedRect(*control);
    if (!rect) continue;
    const float2 offset = rect->ScreenCentre() - origin;
    const float along = glm::dot(offset, axis);
    if (along <= 0.0f) continue;
    const float score = along / glm::dot(offset, offset);
    if (score > bestScore) {
      bestScore = score;
      best = control;
    }
  }
  if (best) SetSelected(best);
}

}  // namespace ui
