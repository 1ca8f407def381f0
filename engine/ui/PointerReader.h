#pragma once
// Turns the input devices' state into this frame's UI input: pointer presses, moves and releases
// of the mouse and of tracked fingers (window pixels mapped to the logical screen), and the
// navigation keys and gamepad buttons pressed this frame. SDL also reports the first finger as
// the mouse; while a finger is down the mouse is ignored, so one tap never clicks twice.
#include <functional>
#include <vector>

#include "engine/input/InputDevices.h"
#include "engine/ui/EventSystem.h"

namespace ui {

class PointerReader {
 public:
  static constexpr std::int64_t MOUSE_POINTER = -1;
  using ToScreen = std::function<float2(float2 windowPixels)>;

  // ToScreen maps window pixels to logical pixels; empty: they are the same.
  explicit PointerReader(ToScreen toScreen = {}) : _toScreen(std::move(toScreen)) {}

  void Read(const input::InputDevices& devices);
  const std::vector<PointerEvent>& Pointers() const { return _pointers; }
  const NavigationInput& Navigation() const { return _navigation; }

 private:
  float2 Map(float2 window) const { return _toScreen ? _toScreen(window) : window; }
  void ReadFingers(const input::InputDevices& devices);
  void ReadMouse(const input::MouseState& mouse);
  void ReadNavigation(const input::InputDevices& devices);

  ToScreen _toScreen;
  std::vector<PointerEvent> _pointers;
  NavigationInput _navigation;
  input::MouseState _lastMouse;
  std::vector<input::Finger> _lastFingers;
};

}  // namespace ui
