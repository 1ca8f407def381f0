/*
 * Counts positive requests and keeps the last duration, then counts a rumble only if a gamepad is
 * open and Rumble succeeds.
 */
#include "engine/services/VibrationLocal.h"

#include <cstdint>

namespace services {

void VibrationLocal::Vibrate(int milliseconds) {
  if (milliseconds <= 0) return;
  ++_requests;
  _lastDurationMs = milliseconds;
  if (_pump != nullptr && _pump->OpenGamepadCount() > 0 &&
      _pump->Rumble(MOTOR_STRENGTH, MOTOR_STRENGTH, static_cast<std::uint32_t>(milliseconds))) {
    ++_rumbles;
  }
}

}  // namespace services
