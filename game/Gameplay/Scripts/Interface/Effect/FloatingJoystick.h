#pragma once
// The on-screen stick: its base jumps under a finger that goes down (or the mouse's left button
// held, on a desktop) and goes back to its rest place when a finger lifts. The first finger
// down drives the knob, which follows it up to half the stick's width from the base's centre,
// and sets the on-screen gamepad's left stick (the knob's offset over that limit), so the
// movement action reads it as it reads a gamepad.
#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Action.h"
#include "engine/input/InputDevices.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

class FloatingJoystick final : public scene::Component {
 public:
  scene::Ref<ui::RectTransform> background;
  scene::Ref<ui::RectTransform> handle;
  scene::Ref<ui::RectTransform> baseRect;
  scene::Ref<ui::Canvas> canvas;
  const render::Camera* cam = nullptr;
  std::optional<std::int64_t> MovementFinger;
  float2 JoystickSize{200.0f};
  scene::Ref<ui::RectTransform> currentPos;

  FloatingJoystick() = default;
  explicit FloatingJoystick(input::InputDevices* devices) : _devices(devices) {}
  FloatingJoystick(const FloatingJoystick&) = delete;

  void HandleFingerDown(const input::Finger& touchedFinger);
  void HandleFingerUp(const input::Finger& lostFinger);
  void HandleFingerMove(const input::Finger& movedFinger);
  // The base's anchored position that puts it under this screen point; (0, 0) off the stick area.
  float2 ScreenPointToAnchoredPosition(float2 screenPosition) const;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetStick(float2 value);

  input::InputDevices* _devices = nullptr;
  std::array<core::Subscription, 3> _fingers;  // down, up, move
  bool _subscribed = false;
};
