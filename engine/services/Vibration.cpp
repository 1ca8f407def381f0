#include "engine/services/Vibration.h"

#include "engine/core/Context.h"
#include "engine/services/VibrationLocal.h"

namespace services {
namespace {

struct Holder {
  std::unique_ptr<IVibration> current = std::make_unique<VibrationLocal>();
};

}  // namespace

IVibration& Vibration() { return *core::Context::Current().Get<Holder>().current; }

// Renewed, so a vibration that holds its setter's device goes before what was made ahead of it.
void SetVibration(std::unique_ptr<IVibration> vibration) {
  Holder& holder = core::Context::Current().Renew<Holder>();
  if (vibration) holder.current = std::move(vibration);
}

}  // namespace services
