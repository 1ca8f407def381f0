#include "engine/input/InputAction.h"

#include "engine/input/InputDevices.h"

#include <algorithm>
#include <stdexcept>

namespace input {

InputAction::InputAction(std::string name, ActionType type, ControlType expectedControlType,
                         bool initialStateCheck, const InputDevices& devices)
    : _name(std::move(name)),
      _type(type),
      _expectedControlType(expectedControlType),
      _initialStateCheck(initialStateCheck),
      _devices(&devices) {}

void InputAction::Enable() {
  if (_enabled) return;
  _enabled = true;
  _heldAtEnable.clear();
  if (_initialStateCheck) return;
  const DeviceState& state = _devices->Current();
  auto remember = [&](const ControlPath& control) {
    const ControlReading reading = control.Read(state);
    if (reading.value != float2(0.0f)) _heldAtEnable.push_back({control, reading.serial});
  };
  for (const InputBinding& binding : _bindings) {
    if (binding.control) remember(*binding.control);
    for (const auto& part : binding.parts) std::for_each(part.begin(), part.end(), remember);
  }
}

void InputAction::Disable() {
  _enabled = false;
  _heldAtEnable.clear();
}

template <>
float2 InputAction::ReadValue<float2>() const {
  if (_expectedControlType != ControlType::Vector2) {
    throw std::logic_error("action '" + _name + "' is not a Vector2 action");
  }
  return _enabled ? Evaluate(_devices->Current()) : float2(0.0f);
}

template <>
float InputAction::ReadValue<float>() const {
  if (_expectedControlType == ControlType::Vector2) {
    throw std::logic_error("action '" + _name + "' is a Vector2 action");
  }
  return _enabled ? Evaluate(_devices->Current()).x : 0.0f;
}

bool InputAction::IsPressed() const {
  return _enabled && glm::length(Evaluate(_devices->Current())) >= PRESS_POINT;
}

bool InputAction::WasPressedThisFrame() const {
  return IsPressed() && glm::length(Evaluate(_devices->Previous())) < PRESS_POINT;
}

bool InputAction::WasReleasedThisFrame() const {
  return _enabled && !IsPressed() && glm::length(Evaluate(_devices->Previous())) >= PRESS_POINT;
}

float2 InputAction::Evaluate(const DeviceState& state) const {
  float2 best(0.0f);
  float bestMagnitude = 0.0f;
  for (const InputBinding& binding : _bindings) {
    const float2 value =
        binding.control ? ReadControl(state, *binding.control) : ReadComposite(state, binding);
    const float magnitude = glm::length(value);
    if (magnitude > bestMagnitude) {
      best = value;
      bestMagnitude = magnitude;
    }
  }
  return best;
}

float2 InputAction::ReadControl(const DeviceState& state, const ControlPath& control) const {
  const ControlReading reading = control.Read(state);
  for (const HeldAtEnable& held : _heldAtEnable) {
    if (held.control == control && held.serial == reading.serial) return float2(0.0f);
  }
  return reading.value;
}

float2 InputAction::ReadComposite(const DeviceState& state, const InputBinding& binding) const {
  std::array<float, COMPOSITE_PART_COUNT> parts{};
  for (size_t p = 0; p < parts.size(); ++p) {
    for (const ControlPath& control : binding.parts[p]) {
      parts[p] = std::max(parts[p], ReadControl(state, control).x);
    }
  }
  const auto part = [&](CompositePart p) { return parts[static_cast<size_t>(p)]; };
  return math::SafeNormalize(float2(part(CompositePart::Right) - part(CompositePart::Left),
                                    part(CompositePart::Up) - part(CompositePart::Down)));
}

}  // namespace input
