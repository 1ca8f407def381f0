/*
 * Translates between keys, their script names and SDL scancodes through one constant table. A
 * key's enum value is its row number, so the lookups by name and by scancode scan for a matching
 * row and cast its index back to a key, while the way from key to name is a plain index. The
 * table's rows must therefore keep the order of the enum: a row out of place would give a key
 * another one's name and scancode.
 */
#include "engine/input/Key.h"

#include <array>

namespace input {
namespace {

struct KeyInfo {
  // A row missing at the table's end still compiles and leaves this empty.
  std::string_view name;
  SDL_Scancode scancode;
};

// Indexed by Key; scancodes, not key codes, so WASD stays where it is on any layout.
constexpr std::array<KeyInfo, KEY_COUNT> KEYS = {{
    {"a", SDL_SCANCODE_A}, {"b", SDL_SCANCODE_B}, {"c", SDL_SCANCODE_C}, {"d", SDL_SCANCODE_D},
    {"e", SDL_SCANCODE_E}, {"f", SDL_SCANCODE_F}, {"g", SDL_SCANCODE_G}, {"h", SDL_SCANCODE_H},
    {"i", SDL_SCANCODE_I}, {"j", SDL_SCANCODE_J}, {"k", SDL_SCANCODE_K}, {"l", SDL_SCANCODE_L},
    {"m", SDL_SCANCODE_M}, {"n", SDL_SCANCODE_N}, {"o", SDL_SCANCODE_O}, {"p", SDL_SCANCODE_P},
    {"q", SDL_SCANCODE_Q}, {"r", SDL_SCANCODE_R}, {"s", SDL_SCANCODE_S}, {"t", SDL_SCANCODE_T},
    {"u", SDL_SCANCODE_U}, {"v", SDL_SCANCODE_V}, {"w", SDL_SCANCODE_W}, {"x", SDL_SCANCODE_X},
    {"y", SDL_SCANCODE_Y}, {"z", SDL_SCANCODE_Z},
    {"0", SDL_SCANCODE_0}, {"1", SDL_SCANCODE_1}, {"2", SDL_SCANCODE_2}, {"3", SDL_SCANCODE_3},
    {"4", SDL_SCANCODE_4}, {"5", SDL_SCANCODE_5}, {"6", SDL_SCANCODE_6}, {"7", SDL_SCANCODE_7},
    {"8", SDL_SCANCODE_8}, {"9", SDL_SCANCODE_9},
    {"space", SDL_SCANCODE_SPACE}, {"enter", SDL_SCANCODE_RETURN},
    {"escape", SDL_SCANCODE_ESCAPE}, {"tab", SDL_SCANCODE_TAB},
    {"backspace", SDL_SCANCODE_BACKSPACE},
    {"upArrow", SDL_SCANCODE_UP}, {"downArrow", SDL_SCANCODE_DOWN},
    {"leftArrow", SDL_SCANCODE_LEFT}, {"rightArrow", SDL_SCANCODE_RIGHT},
    {"leftShift", SDL_SCANCODE_LSHIFT}, {"rightShift", SDL_SCANCODE_RSHIFT},
    {"leftCtrl", SDL_SCANCODE_LCTRL}, {"rightCtrl", SDL_SCANCODE_RCTRL},
    {"leftAlt", SDL_SCANCODE_LALT}, {"rightAlt", SDL_SCANCODE_RALT},
    {"f1", SDL_SCANCODE_F1}, {"f2", SDL_SCANCODE_F2}, {"f3", SDL_SCANCODE_F3},
    {"f4", SDL_SCANCODE_F4}, {"f5", SDL_SCANCODE_F5}, {"f6", SDL_SCANCODE_F6},
    {"f7", SDL_SCANCODE_F7}, {"f8", SDL_SCANCODE_F8}, {"f9", SDL_SCANCODE_F9},
    {"f10", SDL_SCANCODE_F10}, {"f11", SDL_SCANCODE_F11}, {"f12", SDL_SCANCODE_F12},
}};

}  // namespace

// Exact, case-sensitive match: "a" is row 0 and gives Key::A, "0" is row 26 and gives Key::Digit0,
// while "A" gives nothing.
std::optional<Key> KeyFromName(std::string_view name) {
  for (int i = 0; i < KEY_COUNT; ++i) {
    if (KEYS[static_cast<size_t>(i)].name == name) return static_cast<Key>(i);
  }
  return std::nullopt;
}

// The key must be below Count, since the index is not checked.
std::string_view KeyName(Key key) { return KEYS[static_cast<size_t>(key)].name; }

std::string KeyNames() {
  std::string names;
  for (int i = 0; i < KEY_COUNT; ++i) {
    if (i > 0) names += ", ";
    names += KEYS[static_cast<size_t>(i)].name;
  }
  return names;
}

// A scancode without a row gives nothing, so callers must expect keys the table doesn't cover.
std::optional<Key> KeyFromScancode(SDL_Scancode scancode) {
  for (int i = 0; i < KEY_COUNT; ++i) {
    if (KEYS[static_cast<size_t>(i)].scancode == scancode) return static_cast<Key>(i);
  }
  return std::nullopt;
}

}  // namespace input
