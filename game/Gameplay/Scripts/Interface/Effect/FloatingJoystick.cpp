/*
 * Turns finger events into a left-stick value on the on-screen gamepad. Enabling subscribes to the
 * touchscreen, and disabling undoes this and zeroes a stick still held. A finger going down places
 * the base, its moves set the knob and stick, and lifting it resets both. Positions pass through
 * one conversion from screen to anchored coordinates, so base and knob can be subtracted directly.
 */
#include "Gameplay/Scripts/Interface/Effect/FloatingJoystick.h"

#include "engine/scene/GameObject.h"

namespace {

// The nearest canvas among the ancestors wins; the object's own canvas is used only when there is
// none above.
ui::Canvas* CanvasAbove(const scene::GameObject& object) {
  for (scene::GameObject* at = object.Parent(); at; at = at->Parent()) {
    if (auto* found = at->GetComponent<ui::Canvas>()) return found;
  }
  return object.GetComponent<ui::Canvas>();
}

}  // namespace

void FloatingJoystick::Start() {
  baseRect = GetComponent<ui::RectTransform>();
  canvas = CanvasAbove(GetGameObject());
  if (background && currentPos) background->anchoredPosition = currentPos->anchoredPosition;
  // Screen points reach the stick area in screen pixels whatever the mode (camera canvases are
  // laid out like overlays), so the camera is kept, not needed, for the conversion.
  cam = canvas && canvas->renderMode == ui::RenderMode::ScreenSpaceCamera ? canvas->worldCamera : nullptr;
}

void FloatingJoystick::OnEnable() {
  if (!_devices) return;
  input::Touchscreen& touch = _devices->Touch();
  touch.EnableTracking();
  _fingers = {touch.onFingerDown.Connect([this](const input::Finger& f) { HandleFingerDown(f); }),
              touch.onFingerUp.Connect([this](const input::Finger& f) { HandleFingerUp(f); }),
              touch.onFingerMove.Connect([this](const input::Finger& f) { HandleFingerMove(f); })};
  _subscribed = true;
}

void FloatingJoystick::OnDisable() {
  // The flag keeps EnableTracking and DisableTracking paired, so a disable without a matching
  // enable changes nothing.
  if (!_devices || !_subscribed) return;
  input::Touchscreen& touch = _devices->Touch();
  _fingers = {};
  _subscribed = false;
  touch.DisableTracking();
  // A stick hidden under a held finger lets go.
  if (MovementFinger) SetStick(float2(0.0f));
  MovementFinger.reset();
}

void FloatingJoystick::HandleFingerDown(const input::Finger& touchedFinger) {
  if (background) background->anchoredPosition = ScreenPointToAnchoredPosition(touchedFinger.screenPosition);
  // Later fingers still move the base, but the id stays with the first until that finger lifts.
  if (!MovementFinger) MovementFinger = touchedFinger.id;
}

void FloatingJoystick::HandleFingerUp(const input::Finger& lostFinger) {
  // Any finger lifted puts the stick back.
  if (background && currentPos) background->anchoredPosition = currentPos->anchoredPosition;
  if (handle) handle->anchoredPosition = float2(0.0f);
  if (MovementFinger == lostFinger.id) {
    MovementFinger.reset();
    SetStick(float2(0.0f));
  }
}

void FloatingJoystick::HandleFingerMove(const input::Finger& movedFinger) {
  // An empty MovementFinger equals no id, so moves are ignored while no finger drives the stick.
  if (MovementFinger != movedFinger.id || !handle || !background) return;
  const float2 knob = ScreenPointToAnchoredPosition(movedFinger.screenPosition) - background->anchoredPosition;
  const float limit = JoystickSize.x * 0.5f;
  const float length = glm::length(knob);
  // With the default size the limit is 100: a knob offset of (300, 0) is shortened to (100, 0) and
  // the stick reads (1, 0), while (50, 0) stays and reads (0.5, 0).
  handle->anchoredPosition = length > limit ? knob * (limit / length) : knob;
  if (limit > 0.0f) SetStick(handle->anchoredPosition / limit);
}

void FloatingJoystick::SetStick(float2 value) {
  if (_devices) _devices->SetGamepadStick(input::InputDevices::ON_SCREEN_GAMEPAD, input::GamepadStick::Left, value);
}

float2 FloatingJoystick::ScreenPointToAnchoredPosition(float2 screenPosition) const {
  if (!baseRect || !background) return float2(0.0f);
  const std::optional<float2> local = baseRect->ScreenToLocal(screenPosition);
  if (!local) return float2(0.0f);
  const float2 size = baseRect->Size();
  // Shifts the origin from the area's pivot to the base's anchor. For a size of (800, 600), pivot
  // (0.5, 0.5) and anchorMax (0, 0), local (0, 0) becomes (400, 300).
  return *local - background->anchorMax * size + baseRect->pivot * size;
}
