// Speed of the entity world's hot paths: iteration, command-buffer churn, template copies.
#include <benchmark/benchmark.h>

#include "support/Figures.h"

#include <cstdio>
#include <map>
#include <string>

#include "engine/ecs/CommandBufferSystem.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"

namespace {

struct Position {
  float x = 0.0f;
  float y = 0.0f;
};
struct Velocity {
  float x = 1.0f;
  float y = 2.0f;
};

constexpr int ITERATE_COUNT = 100000;
constexpr int CHURN_COUNT = 10000;
constexpr int TEMPLATE_COUNT = 1000;

void Iterate(benchmark::State& state) {
  ecs::World world("bench");
  for (int i = 0; i < ITERATE_COUNT; ++i) {
    const ecs::Entity e = world.CreateEntity();
    world.AddComponent(e, Position{});
    world.AddComponent(e, Velocity{});
  }
  auto query = world.Query<Position, Velocity>();
  for (auto _ : state) {
    query.ForEach([](Position& p, const Velocity& v) {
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
    buffers.Playback();
    ecs::CommandBuffer destroy = buffers.CreateCommandBuffer();
    query.ForEach([&destroy](ecs::Entity e, Position&) { destroy.DestroyEntity(e); });
    buffers.Playback();
  }
  state.counters["entities"] = CHURN_COUNT;
}

void InstantiateWithChildren(benchmark::State& state) {
  ecs::World world("bench");
  const ecs::Entity root = world.CreateEntity();
  world.AddComponent<ecs::Prefab>(root);
  world.AddComponent(root, ecs::LocalTransform{});
  world.AddComponent(root, Velocity{});
  for (int c = 0; c < 2; ++c) {
    const ecs::Entity child = world.CreateEntity();
    world.AddComponent<ecs::Prefab>(child);
    world.AddComponent(child, ecs::LocalTransform::FromPosition(float3(static_cast<float>(c), 0, 0)));
    world.AddComponent(child, Position{});
    world.SetParent(child, root);
  }
  auto copies = world.Query<ecs::LocalTransform, Velocity>();
  for (auto _ : state) {
    for (int i = 0; i < TEMPLATE_COUNT; ++i) benchmark::DoNotOptimize(world.Instantiate(root));
    state.PauseTiming();
    for (const ecs::Entity e : copies.ToEntities()) world.DestroyEntity(e);
    state.ResumeTiming();
  }
  state.counters["entities"] = TEMPLATE_COUNT * 3;  // each copy is a root and two children
}

constexpr int REPETITIONS = 5;
BENCHMARK(Iterate)->Unit(benchmark::kMicrosecond)->Repetitions(REPETITIONS);
BENCHMARK(CommandBufferCreateDestroy)->Unit(benchmark::kMicrosecond)->Repetitions(REPETITIONS);
BENCHMARK(InstantiateWithChildren)->Unit(benchmark::kMicrosecond)->Repetitions(REPETITIONS);

}  // namespace

int main(int argc, char** argv) {
  bench::FigureReporter reporter;
  bench::RunAll(argc, argv, reporter);
  const std::pair<const char*, const char*> figures[] = {
      {"Iterate", "ecs_iterate_ns_per_entity"},
      {"CommandBufferCreateDestroy", "ecs_ecb_create_destroy_ns_per_entity"},
      {"InstantiateWithChildren", "ecs_instantiate_ns_per_entity"},
  };
  for (const auto& [run, figure] : figures) {
    if (const bench::Result* r = reporter.Find(run)) {
      bench::PrintFigure(figure, r->seconds * 1e9 / r->counters.at("entities"), "ns");
    }
  }
  return 0;
}
