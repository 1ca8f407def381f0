/*
 * Holds at most one oneTBB limit per context, in force for as long as its control object lives.
 */
#include "engine/ecs/JobThreads.h"

#include <tbb/global_control.h>

#include <memory>

#include "engine/core/Context.h"

namespace ecs {

namespace {
struct ThreadLimit {
  std::unique_ptr<tbb::global_control> control;
};

std::unique_ptr<tbb::global_control>& Limit() { return core::Context::Current().Get<ThreadLimit>().control; }
}  // namespace

void JobThreads::SetCount(int count) {
  // Dropping the old control lifts its limit, so a count of 0 or less needs nothing more.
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
