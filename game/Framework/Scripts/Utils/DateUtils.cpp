#include "Framework/Scripts/Utils/DateUtils.h"

#include "engine/core/Context.h"

namespace {

// A new context (a test's) has heard from no server.
const core::ContextReset offsetReset([] { DateUtils::DELTA_TIME = 0; });

}  // namespace

void DateUtils::SetDeltaTime(std::int64_t serverCurrentTime) { DELTA_TIME = serverCurrentTime - DeviceMillis(); }
