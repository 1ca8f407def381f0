/*
 * Parse turns a binding path into a kind and an index, and Read uses that pair to pick one value
 * and its change serial out of a DeviceState. The index means nothing without the kind, which
 * selects the array it points into. Keys come straight from the keyboard, while gamepad controls
 * are compared across all connected pads.
 */
#include "engine/input/ControlPath.h"

#include "engine/input/StickDeadZone.h"

namespace input {
namespace {

constexpr std::string_view KEYBOARD = "<Keyboard>/";
constexpr std::string_view GAMEPAD = "<Gamepad>/";

ControlReading ReadGamepads(const DeviceState& state, ControlKind kind, int index) {
  ControlReading best;
  // Starting below zero lets the first pad win even at rest, so its serial is still reported. On a
  // tie the earlier pad stays; with no pads the reading is zero with serial 0.
  float bestMagnitude = -1.0f;
  for (const GamepadState& pad : state.gamepads) {
    const size_t i = static_cast<size_t>(index);
    // The dead zone is applied before the comparison, so pads are ranked by the value the caller
    // receives.
    const ControlReading reading =
        kind == ControlKind::GamepadStick
            ? ControlReading{ApplyStickDeadZone(pad.rawSticks[i]), pad.stickSerials[i]}
            : ControlReading{float2(pad.buttons[i], 0.0f), pad.buttonSerials[i]};
    const float magnitude = glm::length(reading.value);
    if (magnitude > bestMagnitude) {
      best = reading;
      bestMagnitude = magnitude;
    }
  }
  return best;
}

}  // namespace

ControlReading ControlPath::Read(const DeviceState& state) const {
  if (kind == ControlKind::Key) {
    const size_t i = static_cast<size_t>(index);
    return {float2(state.keyboard.down[i] ? 1.0f : 0.0f, 0.0f), state.keyboard.serials[i]};
  }
  return ReadGamepads(state, kind, index);
}

std::optional<ControlPath> ControlPath::Parse(std::string_view path) {
  if (path.starts_with(KEYBOARD)) {
    if (auto key = KeyFromName(path.substr(KEYBOARD.size()))) {
      return ControlPath{ControlKind::Key, static_cast<int>(*key)};
    }
  } else if (path.starts_with(GAMEPAD)) {
    const std::string_view control = path.substr(GAMEPAD.size());
    if (auto stick = GamepadStickFromName(control)) {
      return ControlPath{ControlKind::GamepadStick, static_cast<int>(*stick)};
    }
    if (auto button = GamepadButtonFromName(control)) {
      return ControlPath{ControlKind::GamepadButton, static_cast<int>(*button)};
    }
  }
  return std::nullopt;
}

}  // namespace input
