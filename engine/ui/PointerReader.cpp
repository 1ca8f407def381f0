/*
 * Derives pointer events by comparing the devices' present state with the copy kept from the
 * previous Read. Each call replaces the event list and the navigation input, so both describe one
 * frame only, and Read has to run once per frame for no change to be missed or told twice. The
 * mouse is read after the fingers because it gives way to them.
 */
#include "engine/ui/PointerReader.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ui {
void PointerReader::Read(const input::InputDevices& devices) {
  _pointers.clear();
  ReadFingers(devices);
  ReadMouse(devices.Mouse());
  ReadNavigation(devices);
}

void PointerReader::ReadFingers(const input::InputDevices& devices) {
  std::vector<input::Finger> fingers;
  for (const input::Finger& f : devices.Touch().ActiveFingers()) {
    if (f.id != input::Touchscreen::MOUSE_FINGER_ID) fingers.push_back(f);
  }
  auto find = [](const std::vector<input::Finger>& list, std::int64_t id) {
    return std::find_if(list.begin(), list.end(), [&](const input::Finger& f) { return f.id == id; });
  };
  // A finger that is gone has no present position, so it is released where it was last seen.
  // Releases come ahead of this frame's new presses.
  for (const input::Finger& before : _lastFingers) {
    if (find(fingers, before.id) == fingers.end()) {
      _pointers.push_back({before.id, Map(before.screenPosition), PointerPhase::Up});
    }
  }
  for (const input::Finger& now : fingers) {
    const auto before = find(_lastFingers, now.id);
    if (before == _lastFingers.end()) {
      _pointers.push_back({now.id, Map(now.screenPosition), PointerPhase::Down});
    } else if (before->screenPosition != now.screenPosition) {
      // A resting finger adds no event.
      _pointers.push_back({now.id, Map(now.screenPosition), PointerPhase::Move});
    }
  }
  // Only after both loops, which compare against the old list; ReadMouse then reads the new one.
  _lastFingers = std::move(fingers);
}

void PointerReader::ReadMouse(const input::MouseState& mouse) {
  // The state is stored even when the mouse is ignored, so a button held since then does not count
  // as a new press once the fingers are gone.
  const input::MouseState last = std::exchange(_lastMouse, mouse);
  // _pointers holds only finger events here. It covers the frame in which the last finger lifts,
  // when the list of fingers is already empty.
  const bool fingersBusy = !_lastFingers.empty() || !_pointers.empty();
  if (fingersBusy) {
    // A release still goes through, so a mouse press begun before the touch can end.
    if (last.leftDown && !mouse.leftDown) _pointers.push_back({MOUSE_POINTER, Map(mouse.position), PointerPhase::Up});
    return;
  }
  // The move comes first, so a press in the same frame follows the pointer's arrival at its place.
  if (mouse.position != last.position) _pointers.push_back({MOUSE_POINTER, Map(mouse.position), PointerPhase::Move});
  if (mouse.leftDown && !last.leftDown) _pointers.push_back({MOUSE_POINTER, Map(mouse.position), PointerPhase::Down});
  if (!mouse.leftDown && last.leftDown) _pointers.push_back({MOUSE_POINTER, Map(mouse.position), PointerPhase::Up});
}

void PointerReader::ReadNavigation(const input::InputDevices& devices) {
  using input::GamepadButton;
  using input::Key;
  _navigation = {};
  const std::array<std::tuple<Key, GamepadButton, MoveDirection>, 4> moves = {{
      {Key::LeftArrow, GamepadButton::DpadLeft, MoveDirection::Left},
      {Key::RightArrow, GamepadButton::DpadRight, MoveDirection::Right},
      {Key::UpArrow, GamepadButton::DpadUp, MoveDirection::Up},
      {Key::DownArrow, GamepadButton::DpadDown, MoveDirection::Down},
  }};
  for (const auto& [key, button, direction] : moves) {
    // One move per frame: with several directions pressed at once the last in the table wins, so
    // Left and Down together give Down.
    if (devices.KeyPressedThisFrame(key) || devices.GamepadButtonPressedThisFrame(button)) _navigation.move = direction;
  }
  _navigation.submit = devices.KeyPressedThisFrame(Key::Enter) || devices.KeyPressedThisFrame(Key::Space) ||
                       devices.GamepadButtonPressedThisFrame(GamepadButton::South) ||
                       devices.GamepadButtonPressedThisFrame(GamepadButton::Start);
}

}  // namespace ui
