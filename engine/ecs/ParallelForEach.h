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

namespace ecs {

template <class... Ts, class F>
void ParallelForEach(const Query<Ts...>& query, F&& fn) {
  const std::vector<Entity> entities = query.ToEntities();
  World& world = query.World();
  const std::tuple<Pool<std::remove_cvref_t<Ts>>*...> pools(&world.GetPool<std::remove_cvref_t<Ts>>()...);
  const int count = static_cast<int>(entities.size());
  auto run = [&](const tbb::blocked_range<int>& range) {
    for (int i = range.begin(); i != range.end(); ++i) {
      const Entity e = entities[static_cast<size_t>(i)];
      std::apply([&](auto*... pool) { fn(e, i, pool->Get(e)...); }, pools);
    }
  };
  // Waking the workers costs more than a few chunks of work; the sort keys keep the result the
  // same either way.
  constexpr int GRAIN = 64;
  if (count <= 2 * GRAIN) {
    run(tbb::blocked_range<int>(0, count));
  } else {
    tbb::parallel_for(tbb::blocked_range<int>(0, count, GRAIN), run);
  }
}

}  // namespace ecs
