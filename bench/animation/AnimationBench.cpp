// Cost of one animation update over a crowd the size of a late wave: every entity walks at
// 12 frames per second, and every tenth is asked for a new animation each frame, as the
// player and the enemies that just died or were hit would be.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Gameplay/Scripts/Components/AnimationFBFProperties.h"
#include "Gameplay/Scripts/Components/AnimationFBFSpriteHolder.h"
#include "Gameplay/Scripts/Systems/Base/AnimationFBFSystem.h"
#include "bench/support/Must.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/World.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Figures.h"

namespace {

constexpr int CROWD = 5000;
constexpr int REQUEST_EVERY = 10;

AnimationFBFData Entry(const std::string& name, int frameCount) {
  AnimationFBFData entry;
  entry.animName = name;
  for (int i = 0; i < frameCount; ++i) {
    entry.sprites.push_back(name + std::to_string(i));
    render::Sprite sprite;
    sprite.atlas = 0;
    sprite.rect = {i * 16, 0, 16, 16};
    entry.frames.push_back(sprite);
  }
  return entry;
}

void UpdateCrowd(benchmark::State& state) {
  ecs::World world("bench");
  world.AddSystem<AnimationFBFSystem>();
  // One template's list, shared by its copies as instantiation shares it.
  const AnimationFBFSpriteHolder holder({Entry("Walk", 4), Entry("Dead", 3), Entry("Attack", 3), Entry("TDamage", 1)});
  for (int i = 0; i < CROWD; ++i) {
    const ecs::Entity e = world.CreateEntity();
    bench::Must(world.AddComponent(e, AnimationFBFProperties{}));
    bench::Must(world.AddComponent(e, holder));
    bench::Must(world.AddComponent(e, render::SpriteRenderer{}));
  }
  auto animations = world.Query<AnimationFBFProperties>();
  int frame = 0;
  for (auto _ : state) {
    int i = 0;
    animations.ForEach([&](AnimationFBFProperties& anim) {
      if (i++ % REQUEST_EVERY == frame % REQUEST_EVERY) anim.ChangeAnimationTemp("TDamage", 0.1f);
    });
    ++frame;
    world.Update(1.0f / 60.0f);
  }
  state.counters["entities"] = CROWD;
}

}  // namespace

BENCHMARK(UpdateCrowd)->Unit(benchmark::kMicrosecond)->Repetitions(3);

int main(int argc, char** argv) {
  bench::FigureReporter reporter;
  bench::RunAll(argc, argv, reporter);
  if (const bench::Result* r = reporter.Find("UpdateCrowd")) {
    bench::PrintFigure("animation_update_5000_us", r->seconds * 1e6, "us");
    bench::PrintFigure("animation_update_ns_per_entity", r->seconds * 1e9 / r->counters.at("entities"), "ns");
  }
  return 0;
}
