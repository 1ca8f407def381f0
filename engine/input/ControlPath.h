#pragma once
// One control named by a binding path: "<Keyboard>/w", "<Gamepad>/leftStick",
// "<Gamepad>/buttonSouth". "<Gamepad>" means any gamepad: the one pushed furthest is read.
#include "engine/input/DeviceState.h"

#include <optional>
#include <string_view>

namespace input {

enum class ControlKind { Key, GamepadStick, GamepadButton };

// A reading of one control. Buttons and keys carry their value in x.
struct ControlReading {
  float2 value{0.0f};
  uint64_t serial = 0;
};

struct ControlPath {
  ControlKind kind = ControlKind::Key;
  int index = 0;

  bool IsVector2() const { return kind == ControlKind::GamepadStick; }
  ControlReading Read(const DeviceState& state) const;
  bool operator==(const ControlPath&) const = default;

  static std::optional<ControlPath> Parse(std::string_view path);
};

}  // namespace input
