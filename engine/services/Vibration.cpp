#include "engine/services/Vibration.h"

#include "engine/services/VibrationLocal.h"

namespace services {
namespace {

std::unique_ptr<IVibration>& Current() {
  static std::unique_ptr<IVibration> current = std::make_unique<VibrationLocal>();
  return current;
}

}  // namespace

IVibration& Vibration() { return *Current(); }

void SetVibration(std::unique_ptr<IVibration> vibration) {
  Current() = vibration ? std::move(vibration) : std::make_unique<VibrationLocal>();
}

}  // namespace services
