#pragma once
// Vibration on a desktop: the open gamepads rumble; without one the request is only counted,
// which is also what tests read.
#include "engine/input/EventPump.h"
#include "engine/services/Vibration.h"

namespace services {

class VibrationLocal final : public IVibration {
 public:
  static constexpr float MOTOR_STRENGTH = 0.6f;

  // pump may be null (a headless run): requests are then only counted.
  explicit VibrationLocal(input::EventPump* pump = nullptr) : _pump(pump) {}

  void Vibrate(int milliseconds) override;

  int RequestCount() const { return _requests; }
  int LastDurationMs() const { return _lastDurationMs; }
  int RumbleCount() const { return _rumbles; }

 private:
  input::EventPump* _pump;
  int _requests = 0;
  int _lastDurationMs = 0;
  int _rumbles = 0;
};

}  // namespace services
