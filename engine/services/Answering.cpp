#include "engine/services/Answering.h"

#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/RoutineWaits.h"

namespace services {
namespace {

core::Routine Deliver(Answering how, std::weak_ptr<const int> owner, std::function<void(bool)> answer) {
  if (how.delaySeconds > 0.0f) {
    co_await core::WaitForSecondsRealtime(how.delaySeconds);
  } else {
    co_await core::NextFrame();
  }
  for (int i = 0; i < how.times; ++i) {
    if (i > 0) co_await core::NextFrame();
    if (owner.expired()) co_return;
    answer(how.succeeds);
  }
}

}  // namespace

void StandIn::Answer(const Answering& how, std::function<void(bool succeeded)> answer) const {
  if (how.times <= 0) return;
  core::RoutineRunner::Persistent().Start(Deliver(how, _lifetime, std::move(answer)));
}

}  // namespace services
