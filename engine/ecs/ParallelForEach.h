#pragma once
// Per-entity jobs on oneTBB. fn(Entity, int sortKey, Ts&...) runs once for each entity of the
// query, spread over the worker threads; the sort key is the entity's index in the query, so
// commands recorded with it play back in the same order whatever the thread count. The call
// returns when every entity is done, so a system's jobs are complete before its update ends.
//
// A job writes its own entity's components directly and everything else through a
// ParallelWriter; ComponentLookup reads of other entities are fine.
#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <tuple>
#include <type_traits>
#include <vector>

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

template <class... Ts, class F>
void ParallelForEach(const Query<Ts...>& query, F&& fn) {
  const std::vector<Entity> entities = query.ToEntities();
  World& world = query.World();
  const std::tuple<Pool<std::remove_cvref_t<Ts>>*...> pools(&world.GetPool<std::remove_cvref_t<Ts>>()...);
  const int count = static_cast<int>(entities.size());
  auto run = [&](const tbb::blocked_range<int>& range) {
    for (int i = range.begin(); i != range.end(); ++i) {
      const Entity e = entities[static_cast<size_t>(i)];
      std::apply([&](auto*... pool) { fn(e, i, static_cast<std::remove_reference_t<Ts>&>(pool->Get(e))...); }, pools);
    }
  };
  // Waking the workers costs more than a few chunks of work; the sort keys keep the result the
  // same either way.
  constexpr int GRAIN = 64;
  if (count <= 2 * GRAIN) {
    run(tbb::blocked_range<int>(0, count));
  } else {
    int token = 0;
    detail::HandOver(&token);
    tbb::parallel_for(tbb::blocked_range<int>(0, count, GRAIN), [&](const tbb::blocked_range<int>& range) {
      detail::TakeOver(&token);
      run(range);
      detail::HandOver(&token);
    });
    detail::TakeOver(&token);
  }
}

}  // namespace ecs
