/*
 * Drains SDL's event queue once a frame and writes what it finds into the shared InputDevices:
 * keys, gamepads, mouse and touch. Pump feeds each event to Handle, which sends it to the handler
 * for its kind and then passes the raw event on to onEvent. Quit, app and resize events go out as
 * signals instead of device state. The list of opened controllers decides which gamepad events
 * count, and the left mouse button doubles as a finger on the touchscreen.
 */
#include "engine/input/EventPump.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace input {
namespace {

constexpr float AXIS_SCALE = 1.0f / 32767.0f;

// The raw range is lopsided: -32768 scales to about -1.00003, so the low end is clamped to keep
// the value in [-1, 1].
float AxisValue(int16_t raw) { return std::max(-1.0f, static_cast<float>(raw) * AXIS_SCALE); }

uint16_t MotorStrength(float strength) {
  // Clamped before the cast, since converting a float outside the target's range is undefined. 0.5
  // becomes 32767.5 and is cut to 32767.
  return static_cast<uint16_t>(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
}

}  // namespace

// Each subsystem is started by itself and recorded in `_subsystems` only on success, so the
// destructor quits just what this pump started and a failure of one leaves the other usable.
EventPump::EventPump(InputDevices& devices) : _devices(devices) {
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) == 0) {
    _subsystems |= SDL_INIT_EVENTS;
  } else {
    core::Log::Error("SDL events could not start: {}", SDL_GetError());
  }
  // Without game controllers the keyboard and touch still work.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
    _subsystems |= SDL_INIT_GAMECONTROLLER;
  } else {
    core::Log::Warning("SDL game controllers could not start: {}", SDL_GetError());
  }
}

EventPump::~EventPump() {
  // Controllers are closed while their subsystem is still running; the handles must not be used
  // after it quits.
  for (const Controller& c : _controllers) {
    _devices.DisconnectGamepad(c.id);
    SDL_GameControllerClose(c.handle);
  }
  if (_subsystems != 0) SDL_QuitSubSystem(_subsystems);
}

void EventPump::Pump() {
  // Comes before polling, so the changes made by this call's events belong to the frame just
  // begun.
  _devices.BeginFrame();
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event);
}

void EventPump::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: onQuit.Invoke(); break;
    case SDL_APP_TERMINATING: onAppEvent.Invoke(AppEvent::Terminating); break;
    case SDL_APP_LOWMEMORY: onAppEvent.Invoke(AppEvent::LowMemory); break;
    case SDL_APP_WILLENTERBACKGROUND: onAppEvent.Invoke(AppEvent::WillEnterBackground); break;
    case SDL_APP_DIDENTERBACKGROUND: onAppEvent.Invoke(AppEvent::DidEnterBackground); break;
    case SDL_APP_WILLENTERFOREGROUND: onAppEvent.Invoke(AppEvent::WillEnterForeground); break;
    case SDL_APP_DIDENTERFOREGROUND: onAppEvent.Invoke(AppEvent::DidEnterForeground); break;
    case SDL_WINDOWEVENT: HandleWindow(event.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // SDL repeats SDL_KEYDOWN while a key is held, so SetKey may be told "down" several times in
      // a row. Scancodes without a matching Key change no device state.
      if (auto key = KeyFromScancode(event.key.keysym.scancode)) {
        _devices.SetKey(*key, event.type == SDL_KEYDOWN);
      }
      break;
    // `which` is a device index in the added event but an instance id in the removed one, hence
    // the different parameter types of the two handlers.
    case SDL_CONTROLLERDEVICEADDED: HandleControllerAdded(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: HandleControllerRemoved(event.cdevice.which); break;
    case SDL_CONTROLLERAXISMOTION: HandleControllerAxis(event.caxis); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: HandleControllerButton(event.cbutton); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event.tfinger); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button); break;
    case SDL_MOUSEMOTION: HandleMouseMotion(event.motion); break;
    default: break;
  }
  // Runs for unhandled event types too, and after the switch, so listeners see the device state
  // with this event already applied.
  onEvent.Invoke(event);
}

bool EventPump::Rumble(float lowFrequency, float highFrequency, uint32_t durationMs) {
  bool any = false;
  for (const Controller& c : _controllers) {
    // `|=` does not short-circuit, so every controller gets the request even after one has
    // accepted it. SDL returns 0 on success, so the result is true if at least one pad took it.
    any |= SDL_GameControllerRumble(c.handle, MotorStrength(lowFrequency),
                                    MotorStrength(highFrequency), durationMs) == 0;
  }
  return any;
}

void EventPump::HandleWindow(const SDL_WindowEvent& event) {
  // SIZE_CHANGED comes for every change, RESIZED only for those the user made: one is enough.
  if (event.event != SDL_WINDOWEVENT_SIZE_CHANGED) return;
  // Kept for HandleFinger, which falls back on it when an event's window cannot be found.
  _windowSize = float2(static_cast<float>(event.data1), static_cast<float>(event.data2));
  onWindowResized.Invoke(event.data1, event.data2);
}

void EventPump::HandleControllerAdded(int deviceIndex) {
  // SDL announces the controllers present at start-up too, and may announce one twice.
  if (IsOpen(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
  SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
  if (handle == nullptr) {
    core::Log::Warning("Gamepad {} could not be opened: {}", deviceIndex, SDL_GetError());
    return;
  }
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
  _controllers.push_back({id, handle});
  _devices.ConnectGamepad(id);
  const char* name = SDL_GameControllerName(handle);
  core::Log::Info("Gamepad connected: {}", name != nullptr ? name : "unnamed");
}

void EventPump::HandleControllerRemoved(SDL_JoystickID id) {
  auto it = std::find_if(_controllers.begin(), _controllers.end(),
                         [id](const Controller& c) { return c.id == id; });
  if (it == _controllers.end()) return;
  // The handle is closed through `it` before erase makes the iterator invalid. A controller that
  // was never opened has already returned above.
  SDL_GameControllerClose(it->handle);
  _controllers.erase(it);
  _devices.DisconnectGamepad(id);
  core::Log::Info("Gamepad disconnected");
}

void EventPump::HandleControllerAxis(const SDL_ControllerAxisEvent& event) {
  if (!IsOpen(event.which)) return;
  const float value = AxisValue(event.value);
  // SDL reports one axis per event but SetGamepadStick takes both, so the other half is read back
  // from the current state. With the left stick at (0.5, 0), a raw LEFTY of -32767 scales to -1,
  // is negated, and stores (0.5, 1).
  const auto stick = [&](GamepadStick s) {
    for (const GamepadState& pad : _devices.Current().gamepads) {
      if (pad.id == event.which) return pad.rawSticks[static_cast<size_t>(s)];
    }
    return float2(0.0f);
  };
  switch (event.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      _devices.SetGamepadStick(event.which, GamepadStick::Left,
                               float2(value, stick(GamepadStick::Left).y));
      break;
    case SDL_CONTROLLER_AXIS_LEFTY:  // SDL's y points down, ours up
      _devices.SetGamepadStick(event.which, GamepadStick::Left,
                               float2(stick(GamepadStick::Left).x, -value));
      break;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      _devices.SetGamepadStick(event.which, GamepadStick::Right,
                               float2(value, stick(GamepadStick::Right).y));
      break;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      _devices.SetGamepadStick(event.which, GamepadStick::Right,
                               float2(stick(GamepadStick::Right).x, -value));
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      // SDL's trigger axes run from 0 to 32767, so the scaled value already fits the 0 to 1 range
      // of a button.
      _devices.SetGamepadButton(event.which, GamepadButton::LeftTrigger, value);
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      _devices.SetGamepadButton(event.which, GamepadButton::RightTrigger, value);
      break;
    default: break;
  }
}

void EventPump::HandleControllerButton(const SDL_ControllerButtonEvent& event) {
  if (!IsOpen(event.which)) return;
  const auto button = GamepadButtonFromSdl(static_cast<SDL_GameControllerButton>(event.button));
  if (button) _devices.SetGamepadButton(event.which, *button, event.state == SDL_PRESSED ? 1 : 0);
}

void EventPump::HandleFinger(const SDL_TouchFingerEvent& event) {
  // SDL's own fingers made from the mouse would double the mouse-as-touch finger.
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  // Finger coordinates arrive as fractions of the window, and the size turns them into the window
  // coordinates mouse events use: x 0.25 in a window 400 wide gives 100. The event's own window is
  // preferred over the remembered size.
  float2 size = _windowSize;
  if (SDL_Window* window = SDL_GetWindowFromID(event.windowID)) {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    size = float2(static_cast<float>(w), static_cast<float>(h));
  }
  const float2 position = float2(event.x, event.y) * size;
  Touchscreen& touch = _devices.Touch();
  if (event.type == SDL_FINGERDOWN) touch.FingerDown(event.fingerId, position);
  if (event.type == SDL_FINGERMOTION) touch.FingerMove(event.fingerId, position);
  if (event.type == SDL_FINGERUP) touch.FingerUp(event.fingerId, position);
}

void EventPump::HandleMouseButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const float2 position(static_cast<float>(event.x), static_cast<float>(event.y));
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  // Set before the touch test below, so the mouse state follows a touch-made mouse as well; only
  // the finger is skipped.
  _devices.SetMouse({position, down});
  // A mouse made from a touch already came in as a finger.
  if (event.which == SDL_TOUCH_MOUSEID) return;
  if (down) {
    _devices.Touch().FingerDown(Touchscreen::MOUSE_FINGER_ID, position);
  } else {
    _devices.Touch().FingerUp(Touchscreen::MOUSE_FINGER_ID, position);
  }
}

void EventPump::HandleMouseMotion(const SDL_MouseMotionEvent& event) {
  const float2 position(static_cast<float>(event.x), static_cast<float>(event.y));
  // Motion carries over the button state that HandleMouseButton stored.
  _devices.SetMouse({position, _devices.Mouse().leftDown});
  // A finger exists only while the left button is held, so hovering moves the mouse but no finger.
  if (event.which != SDL_TOUCH_MOUSEID && _devices.Mouse().leftDown) {
    _devices.Touch().FingerMove(Touchscreen::MOUSE_FINGER_ID, position);
  }
}

bool EventPump::IsOpen(SDL_JoystickID id) const {
  return std::any_of(_controllers.begin(), _controllers.end(),
                     [id](const Controller& c) { return c.id == id; });
}

}  // namespace input
