#pragma once
// Gamepad sticks and buttons by the names binding paths and input scripts use.
#include <SDL_gamecontroller.h>

#include <optional>
#include <string_view>

namespace input {

enum class GamepadStick : int { Left, Right, Count };

// Triggers are buttons with an analog value; so are the d-pad directions.
enum class GamepadButton : int {
  South, East, West, North, Start, Select, LeftShoulder, RightShoulder,
  LeftTrigger, RightTrigger, DpadUp, DpadDown, DpadLeft, DpadRight,
  Count
};

inline constexpr int GAMEPAD_STICK_COUNT = static_cast<int>(GamepadStick::Count);
inline constexpr int GAMEPAD_BUTTON_COUNT = static_cast<int>(GamepadButton::Count);

std::optional<GamepadStick> GamepadStickFromName(std::string_view name);
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name);
std::optional<GamepadButton> GamepadButtonFromSdl(SDL_GameControllerButton button);

}  // namespace input
