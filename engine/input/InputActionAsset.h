#pragma once
// A set of action maps, as read from one input-action document (see InputActionDocument.h).
// Move-only: actions are handed out by reference and must stay where they are.
#include "engine/input/InputActionMap.h"

#include <string>
#include <string_view>
#include <vector>

namespace input {

class InputActionAsset {
 public:
  explicit InputActionAsset(std::string name) : _name(std::move(name)) {}
  InputActionAsset(InputActionAsset&&) = default;
  InputActionAsset& operator=(InputActionAsset&&) = default;
  InputActionAsset(const InputActionAsset&) = delete;
  InputActionAsset& operator=(const InputActionAsset&) = delete;

  const std::string& Name() const { return _name; }
  std::vector<InputActionMap>& Maps() { return _maps; }
  const std::vector<InputActionMap>& Maps() const { return _maps; }

  // Every action of every map.
  void Enable();
  void Disable();

  InputActionMap* FindActionMap(std::string_view name);
  // Throws std::out_of_range naming the set and the map when there is none.
  InputActionMap& GetActionMap(std::string_view name);

 private:
  std::string _name;
  std::vector<InputActionMap> _maps;
};

}  // namespace input
