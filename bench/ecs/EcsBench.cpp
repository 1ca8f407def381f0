// Speed of the entity world's hot paths: iteration, command-buffer churn, template copies.
// Iteration is set against a plain two-set view written here (sparse sets of the same entities
// and values, the smaller set walked, the other's sparse array checked): the bar for the world's
// own query, measured in the same run. The world holds templates of the walked types as every
// game world does (loaded first, so they hold the low indices), which the query must pass over.
#include <benchmark/benchmark.h>

#include "support/Figures.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/support/Must.h"
#include "engine/ecs/CommandBufferSystem.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"

namespace {

// Times the world's query, its command buffers and Instantiate, and prints each as nanoseconds per
// entity. Each benchmark builds its own world or sparse sets and stores an "entities" counter, by
// which main divides the measured time, so a benchmark added to main's table must set that counter
// too. Iterate and IterateSparseSetView do the same arithmetic over the same number of entities,
// which lets main divide one time by the other.
struct Position {
  float x = 0.0f;
  float y = 0.0f;
};
struct Velocity {
  float x = 1.0f;
  float y = 2.0f;
};

constexpr int ITERATE_COUNT = 100000;
constexpr int TEMPLATES_IN_WORLD = 200;
constexpr int CHURN_COUNT = 10000;
// Copies made of the one template in each timed iteration, not a number of templates.
constexpr int TEMPLATE_COUNT = 1000;

void Iterate(benchmark::State& state) {
  ecs::World world("bench");
  for (int i = 0; i < TEMPLATES_IN_WORLD; ++i) {
    const ecs::Entity e = world.CreateEntity();
    bench::Must(world.AddComponent<ecs::Prefab>(e));
    bench::Must(world.AddComponent(e, Position{}));
    bench::Must(world.AddComponent(e, Velocity{}));
  }
  for (int i = 0; i < ITERATE_COUNT; ++i) {
    const ecs::Entity e = world.CreateEntity();
    bench::Must(world.AddComponent(e, Position{}));
    bench::Must(world.AddComponent(e, Velocity{}));
  }
  auto query = world.Query<Position, Velocity>();
  for (auto _ : state) {
    query.ForEach([](Position& p, const Velocity& v) {
      p.x += v.x * 0.016f;
      p.y += v.y * 0.016f;
    });
    // Makes the compiler treat the positions as read here, so it cannot drop the writes as unused.
    benchmark::ClobberMemory();
  }
  state.counters["entities"] = ITERATE_COUNT;
}

// The bar: one sparse set per type, a view over two of them.
template <class T>
struct SparseSet {
  // Marks an entity without a value; an index into dense can't be 0 for this, as 0 is the first
  // slot.
  static constexpr uint32_t NONE = UINT32_MAX;
  std::vector<uint32_t> sparse;
  std::vector<uint32_t> dense;
  std::vector<T> values;

  // Expects an entity not yet in the set: a second Add would append another dense entry and leave
  // the first one behind, still walked. The index is taken before push_back, so it is the slot
  // about to be filled. Adding entity 5 to an empty set grows sparse to 6 and sets sparse[5] to 0.
  void Add(uint32_t entity, T value) {
    if (entity >= sparse.size()) sparse.resize(entity + 1, NONE);
    sparse[entity] = static_cast<uint32_t>(dense.size());
    dense.push_back(entity);
    values.push_back(value);
  }
  bool Contains(uint32_t entity) const { return entity < sparse.size() && sparse[entity] != NONE; }
};

// The walked set's dense and values run in parallel, so i serves both, while the other set's value
// is found through its sparse array. The callback gets references into the value vectors, so it
// must not add to either set: growth could move them.
template <class A, class B, class F>
void ViewEach(SparseSet<A>& a, SparseSet<B>& b, F&& fn) {
  if (a.dense.size() <= b.dense.size()) {
    for (size_t i = 0; i < a.dense.size(); ++i) {
      const uint32_t e = a.dense[i];
      if (b.Contains(e)) fn(a.values[i], b.values[b.sparse[e]]);
    }
  } else {
    for (size_t i = 0; i < b.dense.size(); ++i) {
      const uint32_t e = b.dense[i];
      if (a.Contains(e)) fn(a.values[a.sparse[e]], b.values[i]);
    }
  }
}

void IterateSparseSetView(benchmark::State& state) {
  SparseSet<Position> positions;
  SparseSet<Velocity> velocities;
  // Both sets get the same ids in the same order, so their sizes tie, ViewEach walks the first and
  // each Contains check succeeds.
  for (uint32_t i = 0; i < ITERATE_COUNT; ++i) {
    positions.Add(i, Position{});
    velocities.Add(i, Velocity{});
  }
  for (auto _ : state) {
    ViewEach(positions, velocities, [](Position& p, const Velocity& v) {
      p.x += v.x * 0.016f;
      p.y += v.y * 0.016f;
    });
    benchmark::ClobberMemory();
  }
  state.counters["entities"] = ITERATE_COUNT;
}

void CommandBufferCreateDestroy(benchmark::State& state) {
  ecs::World world("bench");
  auto& buffers = world.GetExistingSystem<ecs::EndSimulationCommandBufferSystem>();
  auto query = world.Query<Position>();
  for (auto _ : state) {
    ecs::CommandBuffer create = buffers.CreateCommandBuffer();
    for (int i = 0; i < CHURN_COUNT; ++i) {
      const ecs::Entity e = create.CreateEntity();
      create.AddComponent(e, Position{});
      create.AddComponent(e, Velocity{});
    }
    // The recorded entities must be in the world before the query below can find them to destroy.
    buffers.Playback();
    ecs::CommandBuffer destroy = buffers.CreateCommandBuffer();
    // Destruction is recorded during the walk and played back after it, so the entities don't go
    // while the query is still visiting them. Each iteration then ends with those it created
    // removed.
    query.ForEach([&destroy](ecs::Entity e, Position&) { destroy.DestroyEntity(e); });
    buffers.Playback();
  }
  state.counters["entities"] = CHURN_COUNT;
}

void InstantiateWithChildren(benchmark::State& state) {
  ecs::World world("bench");
  const ecs::Entity root = world.CreateEntity();
  bench::Must(world.AddComponent<ecs::Prefab>(root));
  bench::Must(world.AddComponent(root, ecs::LocalTransform{}));
  bench::Must(world.AddComponent(root, Velocity{}));
  for (int c = 0; c < 2; ++c) {
    const ecs::Entity child = world.CreateEntity();
    bench::Must(world.AddComponent<ecs::Prefab>(child));
    bench::Must(world.AddComponent(child, ecs::LocalTransform::FromPosition(float3(static_cast<float>(c), 0, 0))));
    bench::Must(world.AddComponent(child, Position{}));
    bench::Must(world.SetParent(child, root));
  }
  // Matches the copied roots only: the children have no Velocity, and the template root is a
  // Prefab, which queries pass over, so it survives for the next iteration.
  auto copies = world.Query<ecs::LocalTransform, Velocity>();
  for (auto _ : state) {
    for (int i = 0; i < TEMPLATE_COUNT; ++i) benchmark::DoNotOptimize(world.Instantiate(root));
    // Clearing away the copies is left out of the time; it keeps the world from growing with each
    // iteration.
    state.PauseTiming();
    for (const ecs::Entity e : copies.ToEntities()) bench::Must(world.DestroyEntity(e));
    state.ResumeTiming();
  }
  state.counters["entities"] = TEMPLATE_COUNT * 3;  // each copy is a root and two children
}

constexpr int REPETITIONS = 5;
BENCHMARK(Iterate)->Unit(benchmark::kMicrosecond)->Repetitions(REPETITIONS);
BENCHMARK(IterateSparseSetView)->Unit(benchmark::kMicrosecond)->Repetitions(REPETITIONS);
BENCHMARK(CommandBufferCreateDestroy)->Unit(benchmark::kMicrosecond)->Repetitions(REPETITIONS);
BENCHMARK(InstantiateWithChildren)->Unit(benchmark::kMicrosecond)->Repetitions(REPETITIONS);

}  // namespace

int main(int argc, char** argv) {
  bench::FigureReporter reporter;
  bench::RunAll(argc, argv, reporter);
  // Pairs a benchmark's registered name with the figure it is printed as.
  const std::pair<const char*, const char*> figures[] = {
      {"Iterate", "ecs_iterate_ns_per_entity"},
      {"IterateSparseSetView", "ecs_view_iterate_ns_per_entity"},
      {"CommandBufferCreateDestroy", "ecs_ecb_create_destroy_ns_per_entity"},
      {"InstantiateWithChildren", "ecs_instantiate_ns_per_entity"},
  };
  for (const auto& [run, figure] : figures) {
    if (const bench::Result* r = reporter.Find(run)) {
      // For example, 0.5 ms over 100000 entities is 5 ns each.
      bench::PrintFigure(figure, r->seconds * 1e9 / r->counters.at("entities"), "ns");
    }
  }
  const bench::Result* query = reporter.Find("Iterate");
  const bench::Result* view = reporter.Find("IterateSparseSetView");
  // The ratio needs both runs. Above 1 the world's query is slower than the plain view: 1.5 means
  // it takes half as long again.
  if (query != nullptr && view != nullptr) {
    bench::PrintFigure("ecs_iterate_over_view_ratio", query->seconds / view->seconds, "x");
  }
  return 0;
}
