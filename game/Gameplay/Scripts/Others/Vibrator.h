#pragma once
// The phone's vibrator, through the engine's vibration service (on a desktop that is the
// gamepad's rumble, or nothing). This build is not Android: no platform objects are held and
// IsAndroid() is false.
#include <cstdint>

class Vibrator {
 public:
  Vibrator() = delete;

  // Requests of 0 ms or less do nothing (the service's rule).
  static void Vibrate(int64_t milliseconds);
  // The service has no way to stop a buzz early; its buzzes are short and end by themselves.
  static void Cancel() {}
  static bool IsAndroid() { return false; }
};
