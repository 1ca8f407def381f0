#pragma once
// The input device of headless runs: each frame it starts the devices' frame, applies the
// timeline's inputs of that frame, then lets a driver (a test or a bot) set what it likes. It
// feeds the same device state as the event pump, so actions read it the same way.
#include "engine/input/InputTimeline.h"

#include <functional>

namespace input {

class ScriptedInput {
 public:
  using Driver = std::function<void(int frame, InputDevices& devices)>;

  explicit ScriptedInput(InputDevices& devices = InputDevices::Shared());
  ~ScriptedInput();
  ScriptedInput(const ScriptedInput&) = delete;
  ScriptedInput& operator=(const ScriptedInput&) = delete;

  // Timeline frames are this device's, counted from its first ReadFrame; inputs of frames
  // already past apply at the next read.
  void Play(InputTimeline timeline);
  void SetDriver(Driver driver) { _driver = std::move(driver); }

  // Reads the devices for the current frame, then moves on to the next: in place of the event
  // pump's Pump() in a headless run.
  void ReadFrame();
  // The same without starting the devices' frame: right after Pump() when a run with a window
  // also follows a script.
  void ApplyFrame();
  int Frame() const { return _frame; }
  bool TimelineFinished() const { return _next >= _timeline.Inputs().size(); }

 private:
  InputDevices& _devices;
  InputTimeline _timeline;
  size_t _next = 0;
  int _frame = 0;
  Driver _driver;
};

}  // namespace input
