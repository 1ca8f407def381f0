#include "engine/ecs/JobThreads.h"

#include <tbb/global_control.h>

namespace ecs {

namespace {
std::unique_ptr<tbb::global_control>& Limit() {
  static std::unique_ptr<tbb::global_control> limit;
  return limit;
}
}  // namespace

void JobThreads::SetCount(int count) {
  Limit().reset();
  if (count > 0) {
    Limit() = std::make_unique<tbb::global_control>(tbb::global_control::max_allowed_parallelism,
                                                    static_cast<size_t>(count));
  }
}

int JobThreads::Count() {
  return static_cast<int>(tbb::global_control::active_value(tbb::global_control::max_allowed_parallelism));
}

}  // namespace ecs
