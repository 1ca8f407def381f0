#pragma once
// Routes pointers and navigation to controls. A press goes to the top-most graphic under the
// pointer that takes the pointer; if that graphic belongs to an interactable control, the control
// is pressed (and selected), and a release over the same control clicks it. A graphic that takes
// the pointer without an interactable control swallows the press: nothing below it sees it.
// Keyboard and gamepad reach only what a pointer could reach now: the controls whose centre
// is not covered by anything that takes the pointer (a box over a screen leaves only the box's).
// The selection stays on such a control: when the selected one is covered, hidden or gone, the
// first reachable control (in tree order, top-most canvas first) is selected, and the controls
// that were covered get the selection back, latest first, as what covers them goes. Arrows move the selection to
// the nearest reachable control in the direction pressed; submit acts on the selected one.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"

namespace ui {

class UiLayout;

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
  std::int64_t id = 0;  // one per finger; the mouse has its own
  float2 position{0.0f};  // logical screen pixels
  PointerPhase phase = PointerPhase::Move;
};

struct NavigationInput {
  std::optional<MoveDirection> move;
  bool submit = false;
};

class EventSystem {
 public:
  // The pointer of scripted presses, apart from the mouse's and the fingers'.
  static constexpr std::int64_t SCRIPTED_POINTER = -2;

  EventSystem();
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The event system of the running UI (the latest made), or null.
  static EventSystem* Current();

  Selectable* Selected() const { return _selected.Get(); }
  void SetSelected(Selectable* control) {
    _selected = control;
    _standIn = false;
  }
  // A submit of the last Process reached a control (so a key that also has a meaning of its own,
  // like a gamepad's Start, was used up).
  bool SubmittedThisFrame() const { return _submitted; }
  // Interactable, on screen, and the top-most control at its centre.
  static bool CanReach(const UiLayout& layout, const Selectable& control);
  // Moves the selection onto a reachable control, as said above; Process does it first.
  void KeepSelectionReachable(const UiLayout& layout);

  void Process(const UiLayout& layout, std::span<const PointerEvent> pointers, const NavigationInput& navigation);
  // A scripted tap on the control whose object has this name, at its centre: it clicks only if
  // the control is on screen, interactable and not covered; false otherwise (a script may press
  // a button before it shows, as a player would tap at nothing).
  bool PressNamed(const UiLayout& layout, std::string_view name);

 private:
  struct Press {
    std::int64_t pointer;
    scene::Ref<Selectable> control;
  };

  void Down(const UiLayout& layout, const PointerEvent& event);
  void Move(const UiLayout& layout, const PointerEvent& event);
  void Up(const UiLayout& layout, const PointerEvent& event);
  void Navigate(const UiLayout& layout, MoveDirection direction);
  void Hover(Selectable* control);

  std::vector<Press> _presses;
  scene::Ref<Selectable> _selected;
  // Selected when a box came over them, the latest last: each is selected again once what covers
  // it goes, so a box over a box hands the selection back down to the screen.
  std::vector<scene::Ref<Selectable>> _covered;
  // The selection was taken for lack of one, not by the player: a covered control in reach again
  // takes its place.
  bool _standIn = false;
  scene::Ref<Selectable> _hovered;
  bool _submitted = false;
  EventSystem* _previous = nullptr;
};

}  // namespace ui
