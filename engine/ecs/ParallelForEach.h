#pragma once
// Per-entity jobs on oneTBB. fn(Entity, int sortKey, Ts&...) runs once for each entity of the
// query, spread over the worker threads; the sort key is the entity's index in the query, so
// commands recorded with it play back in the same order whatever the thread count. The call
// returns when every entity is done, so a system's jobs are complete before its update ends.
//
// A job writes its own entity's components directly and everything else through a
// ParallelWriter; ComponentLookup reads of other entities are fine.
//
// Waking the workers costs more than a few hundred cheap entities: each job kind says from how
// many entities it is spread (its JobGrain, measured by bench_jobs). The sort keys keep the result
// the same either way.
#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <climits>
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/Context.h"
#include "engine/ecs/Query.h"

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

namespace ecs {
namespace detail {

// The system's oneTBB is not built with ThreadSanitizer, so the hand-over of work to the workers
// and back is told to it here; without the sanitizer these are nothing.
#if defined(__SANITIZE_THREAD__)
inline void HandOver(void* token) { __tsan_release(token); }
inline void TakeOver(void* token) { __tsan_acquire(token); }
#else
inline void HandOver(void*) {}
inline void TakeOver(void*) {}
#endif

}  // namespace detail

struct JobGrain {
  int parallelFrom = 128;  // fewer entities run on the calling thread
  int chunk = 64;          // entities a worker takes at a time

  static constexpr JobGrain Never() { return {INT_MAX, 64}; }
  // Overrides every job's grain while set, so a benchmark can time both sides of it.
  static std::optional<JobGrain>& Forced();
};

namespace detail {
struct ForcedGrain {
  std::optional<JobGrain> grain;
};
}  // namespace detail

inline std::optional<JobGrain>& JobGrain::Forced() { return core::Context::Current().Get<detail::ForcedGrain>().grain; }

template <class... Ts, class F>
void ParallelForEach(const Query<Ts...>& query, F&& fn, JobGrain grain = {}) {
  if (JobGrain::Forced()) grain = *JobGrain::Forced();
  // Below the grain the query's own walk runs the job, with no list of entities to build.
  if (static_cast<int>(query.Count()) < grain.parallelFrom) {
    query.ForEachIndexed([&fn](Entity e, uint32_t index, auto&... values) { fn(e, static_cast<int>(index), values...); });
    return;
  }
  const std::vector<Entity> entities = query.ToEntities();
  World& world = query.World();
  const std::tuple<Pool<std::remove_cvref_t<Ts>>*...> pools(&world.GetPool<std::remove_cvref_t<Ts>>()...);
  const int count = static_cast<int>(entities.size());
  int token = 0;
  detail::HandOver(&token);
  tbb::parallel_for(tbb::blocked_range<int>(0, count, static_cast<size_t>(grain.chunk)), [&](const tbb::blocked_range<int>& range) {
    detail::TakeOver(&token);
    for (int i = range.begin(); i != range.end(); ++i) {
      const Entity e = entities[static_cast<size_t>(i)];
      std::apply([&](auto*... pool) { fn(e, i, static_cast<std::remove_reference_t<Ts>&>(pool->Get(e))...); }, pools);
    }
    detail::HandOver(&token);
  });
  detail::TakeOver(&token);
}

}  // namespace ecs
