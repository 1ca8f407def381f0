/*
 * Turns pointer events and navigation input into calls on controls, using the layout's raycast to
 * find what lies under a point. Process handles pointers first, then repairs the selection, then
 * moves it and last submits, so each stage works on what the earlier ones left. Presses, hover and
 * selection are held through references that are checked for null at each use, since a handler may
 * remove a control.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace ui {
namespace {

struct CurrentSystem {
  EventSystem* system = nullptr;
};

EventSystem*& TheCurrent() { return core::Context::Current().Get<CurrentSystem>().system; }

Selectable* Interactable(Selectable* control) { return control && control->IsInteractable() ? control : nullptr; }

float2 ScreenDirection(MoveDirection direction) {
  switch (direction) {
    case MoveDirection::Left: return {-1.0f, 0.0f};
    case MoveDirection::Right: return {1.0f, 0.0f};
    // Screen y grows downwards, so up is negative.
    case MoveDirection::Up: return {0.0f, -1.0f};
    case MoveDirection::Down: return {0.0f, 1.0f};
  }
  return {0.0f, 0.0f};
}

const RectTransform* PlacedRect(const Selectable& control) {
  const RectTransform* rect = control.GetComponent<RectTransform>();
  // Callers read the screen centre only through this check, so a control not yet laid out, or an
  // inactive one, is passed over.
  return rect && rect->IsLaidOut() && control.IsActiveAndEnabled() ? rect : nullptr;
}

// In tree order, the top-most canvas first.
Selectable* FirstReachable(const UiLayout& layout) {
  const std::vector<PlacedCanvas>& canvases = layout.Canvases();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    for (const PlacedGraphic& placed : canvas->graphics) {
      Selectable* control = placed.control;
      if (control && control->navigable && EventSystem::CanReach(layout, *control)) return control;
    }
  }
  return nullptr;
}

}  // namespace

// Only the centre is tested: a control whose middle is covered counts as out of reach even if its
// edges show.
bool EventSystem::CanReach(const UiLayout& layout, const Selectable& control) {
  const RectTransform* rect = PlacedRect(control);
  return rect && control.IsInteractable() && layout.Raycast(rect->ScreenCentre()).control == &control;
}

// Systems stack: the newest is current, and destroying it brings back the one before. Destroying
// one that is not current leaves the current one in place.
EventSystem::EventSystem() : _previous(TheCurrent()) { TheCurrent() = this; }

EventSystem::~EventSystem() {
  if (TheCurrent() == this) TheCurrent() = _previous;
}

EventSystem* EventSystem::Current() { return TheCurrent(); }

void EventSystem::Process(const UiLayout& layout, std::span<const PointerEvent> pointers,
                          const NavigationInput& navigation) {
  for (const PointerEvent& event : pointers) {
    switch (event.phase) {
      case PointerPhase::Down: Down(layout, event); break;
      case PointerPhase::Move: Move(layout, event); break;
      case PointerPhase::Up: Up(layout, event); break;
    }
  }
  KeepSelectionReachable(layout);
  if (navigation.move) Navigate(layout, *navigation.move);
  _submitted = false;
  if (navigation.submit) {
    // A control covered, hidden or clicked away since the layout takes no submit.
    Selectable* selected = _selected.Get();
    if (selected && CanReach(layout, *selected)) {
      _submitted = true;
      selected->OnSubmit();
    }
  }
}

// Moves the selection off a control that can't be reached and back once it can. If a box opens
// over selected control A, A goes on the covered list and a control in the box stands in; when the
// box closes, A is popped and selected again.
void EventSystem::KeepSelectionReachable(const UiLayout& layout) {
  // The latest covered control still on screen; the ones gone meanwhile are forgotten.
  while (!_covered.empty() && !(_covered.back().Get() && _covered.back().Get()->IsActiveAndEnabled())) _covered.pop_back();
  Selectable* selected = _selected.Get();
  Selectable* back = _covered.empty() ? nullptr : _covered.back().Get();
  const bool backInReach = back && back != selected && CanReach(layout, *back);
  if (selected && CanReach(layout, *selected) && !(_standIn && backInReach)) return;
  if (backInReach) {
    _covered.pop_back();
    SetSelected(back);
    return;
  }
  // Still there, only covered (a box over it, a panel popping in): it is one to go back to.
  if (selected && !_standIn && selected->IsActiveAndEnabled()) _covered.push_back(selected);
  SetSelected(FirstReachable(layout));
  // Marks a selection the system picked itself. It gives way to a covered control that returns,
  // and is not put on the covered list when it is covered in turn.
  _standIn = true;
}

void EventSystem::Down(const UiLayout& layout, const PointerEvent& event) {
  Selectable* control = Interactable(layout.Raycast(event.position).control);
  if (!control) return;
  // A pointer holds one press at most, so a second Down without an Up between them replaces the
  // first.
  std::erase_if(_presses, [&](const Press& p) { return p.pointer == event.id; });
  _presses.push_back({event.id, control});
  control->_pressed = true;
  SetSelected(control);
  control->OnPointerDown(event.position);
}

void EventSystem::Move(const UiLayout& layout, const PointerEvent& event) {
  Hover(Interactable(layout.Raycast(event.position).control));
  for (const Press& press : _presses) {
    if (press.pointer != event.id) continue;
    // Drags go to the control that was pressed, even when the pointer has left it.
    if (Selectable* control = press.control.Get()) control->OnDrag(event.position);
  }
}

void EventSystem::Up(const UiLayout& layout, const PointerEvent& event) {
  const auto press = std::find_if(_presses.begin(), _presses.end(), [&](const Press& p) { return p.pointer == event.id; });
  if (press == _presses.end()) return;
  Selectable* control = press->control.Get();
  _presses.erase(press);
  if (!control) return;
  // Two pointers may hold the same control, which stays pressed until the last one lifts. This
  // pointer's press is already erased, so it does not count itself.
  control->_pressed = std::any_of(_presses.begin(), _presses.end(), [&](const Press& p) { return p.control.Get() == control; });
  // Compares the plain hit, without the interactable check, so `inside` can be true for a control
  // locked since the press; Button checks that itself.
  control->OnPointerUp(event.position, layout.Raycast(event.position).control == control);
}

// Sends a tap through Process, so a scripted press takes the same path as a real one. When names
// repeat, the first enabled control that can be reached gets it. True means the tap was sent, not
// that a handler ran.
bool EventSystem::PressNamed(const UiLayout& layout, std::string_view name) {
  for (Selectable* control : Selectable::Enabled()) {
    const RectTransform* rect = PlacedRect(*control);
    if (!rect || control->GetGameObject().Name() != name || !CanReach(layout, *control)) continue;
    const float2 centre = rect->ScreenCentre();
    const PointerEvent tap[] = {{SCRIPTED_POINTER, centre, PointerPhase::Down}, {SCRIPTED_POINTER, centre, PointerPhase::Up}};
    Process(layout, tap, {});
    return true;
  }
  return false;
}

void EventSystem::Hover(Selectable* control) {
  // Cleared before the new flag is set, so a control that stays hovered ends up true.
  if (Selectable* old = _hovered.Get()) old->_hovered = false;
  _hovered = control;
  if (control) control->_hovered = true;
}

void EventSystem::Navigate(const UiLayout& layout, MoveDirection direction) {
  // The selection is reachable, or there is nothing to reach.
  Selectable* selected = _selected.Get();
  if (!selected) return;
  // True means the control used the move itself, so the selection stays.
  if (selected->OnMove(direction)) return;
  const RectTransform* from = PlacedRect(*selected);
  if (!from) return;
  // The nearest control roughly in that direction: alignment over squared distance.
  const float2 axis = ScreenDirection(direction);
  const float2 origin = from->ScreenCentre();
  Selectable* best = nullptr;
  float bestScore = 0.0f;
  for (Selectable* control : Selectable::Enabled()) {
    const RectTransform* rect = PlacedRect(*control);
    if (!rect || control == selected || !control->navigable || !CanReach(layout, *control)) continue;
    const float2 offset = rect->ScreenCentre() - origin;
    const float along = glm::dot(offset, axis);
    // Drops controls behind or exactly beside the selection, and also one at the same centre,
    // which would make the division below 0 by 0.
    if (along <= 0.0f) continue;
    // Moving right, a control 100 straight across scores 100/10000 = 0.01, while one 80 across and
    // 60 down, just as far, scores 0.008 and loses. On a tie the first one found stays.
    const float score = along / glm::dot(offset, offset);
    if (score > bestScore) {
      bestScore = score;
      best = control;
    }
  }
  if (best) SetSelected(best);
}

}  // namespace ui
