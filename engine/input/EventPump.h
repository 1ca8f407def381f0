#pragma once
// The one reader of SDL's event queue. Each frame Pump() starts the devices' frame and feeds
// them every waiting event: keyboard, game controllers (hot plug included), touch fingers and the
// mouse, whose left button also acts as a finger. Events that are not input go to the
// application's listeners, so neither the application nor the window layer polls SDL itself.
#include "engine/input/InputDevices.h"
#include "engine/core/Action.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace input {

enum class AppEvent {
  Terminating,
  LowMemory,
  WillEnterBackground,
  DidEnterBackground,
  WillEnterForeground,
  DidEnterForeground,
};

class EventPump {
 public:
  explicit EventPump(InputDevices& devices = InputDevices::Shared());
  ~EventPump();
  EventPump(const EventPump&) = delete;
  EventPump& operator=(const EventPump&) = delete;

  void Pump();
  void Handle(const SDL_Event& event);

  // Rumbles every open gamepad, each motor strength in [0, 1]; false when none did.
  bool Rumble(float lowFrequency, float highFrequency, uint32_t durationMs);
  int OpenGamepadCount() const { return static_cast<int>(_controllers.size()); }

  core::Action<> onQuit;
  core::Action<int, int> onWindowResized;  // new size in window pixels
  core::Action<AppEvent> onAppEvent;
  // Every event, after the devices have seen it: for text entry and whatever else needs SDL's own.
  core::Action<const SDL_Event&> onEvent;

 private:
  struct Controller {
    SDL_JoystickID id;
    SDL_GameController* handle;
  };

  void HandleWindow(const SDL_WindowEvent& event);
  void HandleControllerAdded(int deviceIndex);
  void HandleControllerRemoved(SDL_JoystickID id);
  void HandleControllerAxis(const SDL_ControllerAxisEvent& event);
  void HandleControllerButton(const SDL_ControllerButtonEvent& event);
  void HandleFinger(const SDL_TouchFingerEvent& event);
  void HandleMouseButton(const SDL_MouseButtonEvent& event);
  void HandleMouseMotion(const SDL_MouseMotionEvent& event);
  bool IsOpen(SDL_JoystickID id) const;

  InputDevices& _devices;
  uint32_t _subsystems = 0;
  std::vector<Controller> _controllers;
  float2 _windowSize{1.0f};
};

}  // namespace input
