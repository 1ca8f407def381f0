#include "engine/services/AttributionStartup.h"

#include "engine/core/Log.h"

namespace services {

// The local service needs no account and keeps no state: starting is a log line.
void AttributionStartup::Start() {
  _started = true;
  core::Log::Info("Attribution started{}", getConversionData ? ", conversion data requested" : "");
}

}  // namespace services
