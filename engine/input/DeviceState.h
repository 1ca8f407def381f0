#pragma once
// What the devices hold at one moment: plain values, copied once a frame so actions can compare
// this frame with the last. Every control carries the serial of its last change; an action
// enabled without an initial state check uses it to ignore controls held since before enabling.
#include "engine/input/GamepadControl.h"
#include "engine/input/Key.h"
#include "engine/math/Math.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

namespace input {

struct KeyboardState {
  std::bitset<KEY_COUNT> down;
  std::array<uint64_t, KEY_COUNT> serials{};
};

struct GamepadState {
  int id = 0;
  std::array<float2, GAMEPAD_STICK_COUNT> rawSticks{};  // x right, y up, each in [-1, 1]
  std::array<float, GAMEPAD_BUTTON_COUNT> buttons{};    // 0 released .. 1 fully pressed
  std::array<uint64_t, GAMEPAD_STICK_COUNT> stickSerials{};
  std::array<uint64_t, GAMEPAD_BUTTON_COUNT> buttonSerials{};
};

struct DeviceState {
  KeyboardState keyboard;
  std::vector<GamepadState> gamepads;
};

}  // namespace input
