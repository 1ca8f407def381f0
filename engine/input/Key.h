#pragma once
// Keyboard keys by the names binding paths and input scripts use ("w", "upArrow", "space").
#include <SDL_scancode.h>

#include <optional>
#include <string>
#include <string_view>

namespace input {

enum class Key : int {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Space, Enter, Escape, Tab, Backspace,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

inline constexpr int KEY_COUNT = static_cast<int>(Key::Count);

std::optional<Key> KeyFromName(std::string_view name);
std::string_view KeyName(Key key);
// Every key name, for messages: "a, b, ... f12".
std::string KeyNames();
std::optional<Key> KeyFromScancode(SDL_Scancode scancode);

}  // namespace input
