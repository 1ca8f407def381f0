#pragma once
// The state of every input device, fed by the SDL event pump or by a scripted input, and read by
// input actions. It knows nothing of SDL, so headless runs and tests feed it the same way.
//
// An on-screen gamepad is always connected: an on-screen stick sets its left stick, so the
// "<Gamepad>/leftStick" binding reads it like any other gamepad.
#include "engine/input/DeviceState.h"
#include "engine/input/Touchscreen.h"

#include <string>
#include <vector>

namespace input {

struct MouseState {
  float2 position{0.0f};  // window pixels, origin top-left
  bool leftDown = false;
};

class InputDevices {
 public:
  static constexpr int ON_SCREEN_GAMEPAD = -1;

  InputDevices();
  InputDevices(const InputDevices&) = delete;
  InputDevices& operator=(const InputDevices&) = delete;

  // The devices the application's event pump feeds and its input actions read.
  static InputDevices& Shared();

  // Starts a frame: what was current becomes the previous frame's state.
  void BeginFrame();

  void SetKey(Key key, bool down);
  bool IsKeyDown(Key key) const;
  // Down now and up in the previous frame: the frame a press begins.
  bool KeyPressedThisFrame(Key key) const;
  // Pressed past halfway on any gamepad now and not in the previous frame.
  bool GamepadButtonPressedThisFrame(GamepadButton button) const;

  void ConnectGamepad(int id);
  void DisconnectGamepad(int id);
  bool IsGamepadConnected(int id) const;
  // Raw stick value, x right and y up; the dead zone is applied when it is read.
  void SetGamepadStick(int id, GamepadStick stick, float2 raw);
  void SetGamepadButton(int id, GamepadButton button, float value);

  void SetMouse(MouseState mouse) { _mouse = mouse; }
  const MouseState& Mouse() const { return _mouse; }

  // A press of an on-screen control by its object's name, as a script asks for it; the UI
  // routes this frame's presses to the controls. Cleared when the next frame starts.
  void PressNamed(std::string name) { _namedPresses.push_back(std::move(name)); }
  const std::vector<std::string>& NamedPresses() const { return _namedPresses; }

  Touchscreen& Touch() { return _touch; }
  const Touchscreen& Touch() const { return _touch; }

  const DeviceState& Current() const { return _current; }
  const DeviceState& Previous() const { return _previous; }

 private:
  GamepadState& Gamepad(int id);

  uint64_t _serial = 0;
  DeviceState _current;
  DeviceState _previous;
  MouseState _mouse;
  Touchscreen _touch;
  std::vector<std::string> _namedPresses;
};

}  // namespace input
