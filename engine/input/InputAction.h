#pragma once
// An action: a named value read from its bindings in the current device state.
//
// Reading, while enabled (a disabled action reads zero):
// - a single control gives its value (sticks dead-zoned, keys and buttons 0 or 1);
// - a "2DVector" composite gives (right - left, up - down), each part the furthest-pressed of
//   its controls, normalised: a diagonal of two keys reads as length 1, like a full stick;
// - of several bindings, the one with the largest magnitude wins; on a tie the earlier one.
// With the initial state check, a control already held when the action is enabled counts at
// once; without it, such a control is ignored until it changes.
#include "engine/input/InputBinding.h"

#include <string>
#include <vector>

namespace input {

class InputDevices;

enum class ActionType { Value, Button };
enum class ControlType { Vector2, Axis, Button };

class InputAction {
 public:
  // A button counts as pressed from this value up.
  static constexpr float PRESS_POINT = 0.5f;

  InputAction(std::string name, ActionType type, ControlType expectedControlType,
              bool initialStateCheck, const InputDevices& devices);

  const std::string& Name() const { return _name; }
  ActionType Type() const { return _type; }
  ControlType ExpectedControlType() const { return _expectedControlType; }
  const std::vector<InputBinding>& Bindings() const { return _bindings; }
  void AddBinding(InputBinding binding) { _bindings.push_back(std::move(binding)); }

  void Enable();
  void Disable();
  bool IsEnabled() const { return _enabled; }

  // T is float2 for a Vector2 action and float otherwise; a mismatch throws std::logic_error.
  template <class T>
  T ReadValue() const;

  bool IsPressed() const;
  bool WasPressedThisFrame() const;
  bool WasReleasedThisFrame() const;

 private:
  struct HeldAtEnable {
    ControlPath control;
    uint64_t serial;
  };

  float2 Evaluate(const DeviceState& state) const;
  float2 ReadControl(const DeviceState& state, const ControlPath& control) const;
  float2 ReadComposite(const DeviceState& state, const InputBinding& binding) const;

  std::string _name;
  ActionType _type;
  ControlType _expectedControlType;
  bool _initialStateCheck;
  const InputDevices* _devices;
  std::vector<InputBinding> _bindings;
  bool _enabled = false;
  std::vector<HeldAtEnable> _heldAtEnable;
};

template <>
float2 InputAction::ReadValue<float2>() const;
template <>
float InputAction::ReadValue<float>() const;

}  // namespace input
