#include "engine/input/InputActionMap.h"

#include <algorithm>
#include <stdexcept>

namespace input {

void InputActionMap::Enable() {
  for (InputAction& action : _actions) action.Enable();
}

void InputActionMap::Disable() {
  for (InputAction& action : _actions) action.Disable();
}

bool InputActionMap::IsEnabled() const {
  return std::any_of(_actions.begin(), _actions.end(),
                     [](const InputAction& a) { return a.IsEnabled(); });
}

InputAction* InputActionMap::FindAction(std::string_view name) {
  for (InputAction& action : _actions) {
    if (action.Name() == name) return &action;
  }
  return nullptr;
}

InputAction& InputActionMap::GetAction(std::string_view name) {
  InputAction* action = FindAction(name);
  if (action == nullptr) {
    throw std::out_of_range("input map '" + _name + "' has no action '" + std::string(name) + "'");
  }
  return *action;
}

}  // namespace input
