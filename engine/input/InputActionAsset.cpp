#include "engine/input/InputActionAsset.h"

#include <stdexcept>

namespace input {

void InputActionAsset::Enable() {
  for (InputActionMap& map : _maps) map.Enable();
}

void InputActionAsset::Disable() {
  for (InputActionMap& map : _maps) map.Disable();
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) {
  for (InputActionMap& map : _maps) {
    if (map.Name() == name) return &map;
  }
  return nullptr;
}

InputActionMap& InputActionAsset::GetActionMap(std::string_view name) {
  InputActionMap* map = FindActionMap(name);
  if (map == nullptr) {
    throw std::out_of_range("input set '" + _name + "' has no map '" + std::string(name) + "'");
  }
  return *map;
}

}  // namespace input
