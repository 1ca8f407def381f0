#include "engine/input/InputDevices.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Context.h"

namespace input {

InputDevices::InputDevices() {
  ConnectGamepad(ON_SCREEN_GAMEPAD);
  _previous = _current;
}

InputDevices& InputDevices::Shared() { return core::Context::Current().Get<InputDevices>(); }

void InputDevices::BeginFrame() {
  _previous = _current;
  _namedPresses.clear();
}

void InputDevices::SetKey(Key key, bool down) {
  const size_t i = static_cast<size_t>(key);
  if (_current.keyboard.down[i] == down) return;
  _current.keyboard.down[i] = down;
  _current.keyboard.serials[i] = ++_serial;
}

bool InputDevices::IsKeyDown(Key key) const {
  return _current.keyboard.down[static_cast<size_t>(key)];
}

bool InputDevices::KeyPressedThisFrame(Key key) const {
  const size_t k = static_cast<size_t>(key);
  return _current.keyboard.down[k] && !_previous.keyboard.down[k];
}

bool InputDevices::GamepadButtonPressedThisFrame(GamepadButton button) const {
  constexpr float PRESSED = 0.5f;
  const size_t b = static_cast<size_t>(button);
  for (const GamepadState& pad : _current.gamepads) {
    if (pad.buttons[b] < PRESSED) continue;
    const auto was = std::find_if(_previous.gamepads.begin(), _previous.gamepads.end(),
                                  [&](const GamepadState& p) { return p.id == pad.id; });
    if (was == _previous.gamepads.end() || was->buttons[b] < PRESSED) return true;
  }
  return false;
}

void InputDevices::ConnectGamepad(int id) {
  if (IsGamepadConnected(id)) return;
  GamepadState pad;
  pad.id = id;
  _current.gamepads.push_back(pad);
}

void InputDevices::DisconnectGamepad(int id) {
  std::erase_if(_current.gamepads, [id](const GamepadState& p) { return p.id == id; });
}

bool InputDevices::IsGamepadConnected(int id) const {
  return std::any_of(_current.gamepads.begin(), _current.gamepads.end(),
                     [id](const GamepadState& p) { return p.id == id; });
}

void InputDevices::SetGamepadStick(int id, GamepadStick stick, float2 raw) {
  GamepadState& pad = Gamepad(id);
  const size_t i = static_cast<size_t>(stick);
  const float2 clamped = glm::clamp(raw, float2(-1.0f), float2(1.0f));
  if (pad.rawSticks[i] == clamped) return;
  pad.rawSticks[i] = clamped;
  pad.stickSerials[i] = ++_serial;
}

void InputDevices::SetGamepadButton(int id, GamepadButton button, float value) {
  GamepadState& pad = Gamepad(id);
  const size_t i = static_cast<size_t>(button);
  const float clamped = std::clamp(value, 0.0f, 1.0f);
  if (pad.buttons[i] == clamped) return;
  pad.buttons[i] = clamped;
  pad.buttonSerials[i] = ++_serial;
}

GamepadState& InputDevices::Gamepad(int id) {
  for (GamepadState& pad : _current.gamepads) {
    if (pad.id == id) return pad;
  }
  throw std::out_of_range("no gamepad with id " + std::to_string(id) + " is connected");
}

}  // namespace input
