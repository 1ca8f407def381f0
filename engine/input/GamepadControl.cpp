#include "engine/input/GamepadControl.h"

#include <array>

namespace input {
namespace {

constexpr std::array<std::string_view, GAMEPAD_STICK_COUNT> STICK_NAMES = {"leftStick",
                                                                           "rightStick"};

struct ButtonInfo {
  std::string_view name;
  SDL_GameControllerButton sdl;  // INVALID for the triggers, which SDL reports as axes
};

constexpr std::array<ButtonInfo, GAMEPAD_BUTTON_COUNT> BUTTONS = {{
    {"buttonSouth", SDL_CONTROLLER_BUTTON_A},
    {"buttonEast", SDL_CONTROLLER_BUTTON_B},
    {"buttonWest", SDL_CONTROLLER_BUTTON_X},
    {"buttonNorth", SDL_CONTROLLER_BUTTON_Y},
    {"start", SDL_CONTROLLER_BUTTON_START},
    {"select", SDL_CONTROLLER_BUTTON_BACK},
    {"leftShoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {"rightShoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {"leftTrigger", SDL_CONTROLLER_BUTTON_INVALID},
    {"rightTrigger", SDL_CONTROLLER_BUTTON_INVALID},
    {"dpad/up", SDL_CONTROLLER_BUTTON_DPAD_UP},
    {"dpad/down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {"dpad/left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {"dpad/right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
}};

}  // namespace

std::optional<GamepadStick> GamepadStickFromName(std::string_view name) {
  for (int i = 0; i < GAMEPAD_STICK_COUNT; ++i) {
    if (STICK_NAMES[static_cast<size_t>(i)] == name) return static_cast<GamepadStick>(i);
  }
  return std::nullopt;
}

std::optional<GamepadButton> GamepadButtonFromName(std::string_view name) {
  for (int i = 0; i < GAMEPAD_BUTTON_COUNT; ++i) {
    if (BUTTONS[static_cast<size_t>(i)].name == name) return static_cast<GamepadButton>(i);
  }
  return std::nullopt;
}

std::optional<GamepadButton> GamepadButtonFromSdl(SDL_GameControllerButton button) {
  if (button == SDL_CONTROLLER_BUTTON_INVALID) return std::nullopt;
  for (int i = 0; i < GAMEPAD_BUTTON_COUNT; ++i) {
    if (BUTTONS[static_cast<size_t>(i)].sdl == button) return static_cast<GamepadButton>(i);
  }
  return std::nullopt;
}

}  // namespace input
