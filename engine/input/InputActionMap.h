#pragma once
// A named group of actions, enabled and disabled together.
#include "engine/input/InputAction.h"

#include <string>
#include <string_view>
#include <vector>

namespace input {

class InputActionMap {
 public:
  explicit InputActionMap(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  std::vector<InputAction>& Actions() { return _actions; }
  const std::vector<InputAction>& Actions() const { return _actions; }

  void Enable();
  void Disable();
  // True while any of its actions is enabled.
  bool IsEnabled() const;

  InputAction* FindAction(std::string_view name);
  // Throws std::out_of_range naming the map and the action when there is none.
  InputAction& GetAction(std::string_view name);

 private:
  std::string _name;
  std::vector<InputAction> _actions;
};

}  // namespace input
