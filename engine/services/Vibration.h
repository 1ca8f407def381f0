#pragma once
// Short buzzes of the device, asked for by the game on hits and rewards. The game reaches the
// one in use through Vibration(); the host swaps in the one that fits the platform.
#include <memory>

namespace services {

class IVibration {
 public:
  virtual ~IVibration() = default;
  // Requests of 0 ms or less do nothing.
  virtual void Vibrate(int milliseconds) = 0;
};

// The vibration in use; until one is set, a local one with no gamepad.
IVibration& Vibration();
// Null puts back the local one with no gamepad.
void SetVibration(std::unique_ptr<IVibration> vibration);

}  // namespace services
