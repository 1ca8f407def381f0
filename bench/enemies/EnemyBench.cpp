// Cost of the enemy systems at the crowd size a run allows: a frame of one fixed step with 1000
// chasing basic enemies (a tenth of them the ranged kind, attacking and shooting), and a frame
// with 500 enemy shots in flight. Bodies carry no colliders, so the physics step in the world
// costs next to nothing and the figures are the enemy jobs' own, playbacks included.
#include <benchmark/benchmark.h>

#include <cmath>

#include "Gameplay/Scripts/Components/AnimationFBFProperties.h"
#include "Gameplay/Scripts/Components/CountEnemyDead.h"
#include "Gameplay/Scripts/Components/CountExpInMap.h"
#include "Gameplay/Scripts/Components/EnemyBasicProperties.h"
#include "Gameplay/Scripts/Components/EnemyStraightBulletProperties.h"
#include "Gameplay/Scripts/Components/GameControlProperties.h"
#include "Gameplay/Scripts/Components/PlayerProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "Gameplay/Scripts/Systems/Base/EnemyBasicControlSystem.h"
#include "Gameplay/Scripts/Systems/Base/EnemyStraightBulletSystem.h"
#include "Gameplay/Scripts/Tags/EnemyBuffTag.h"
#include "Gameplay/Scripts/Tags/EnemyTag.h"
#include "bench/support/Figures.h"
#include "bench/support/Must.h"
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"
#include "engine/physics/PhysicsMass.h"
#include "engine/physics/PhysicsStepSystem.h"
#include "engine/physics/PhysicsVelocity.h"
#include "tests/support/PlayerBuilder.h"

namespace {

constexpr int ENEMIES = 1000;
// Indices 0, 10, ..., 990 get the ranged type in AddEnemies, so 1000 enemies include 100 ranged
// ones.
constexpr int RANGED_EVERY = 10;
constexpr int SHOTS = 500;

// The radius grows with the square root of the index, so each ring of equal area gets about the
// same number of points. The constant 2 keeps the middle clear: index 0 lands at (2, 0, 0), and
// with a spread of 0.7 index 999 lands about 24.1 units out. The result depends on the arguments
// alone, so each run starts from the same layout.
float3 OnDisc(int i, float spread) {
  const float angle = 2.39996f * static_cast<float>(i);  // golden angle: an even disc
  return float3(std::cos(angle), std::sin(angle), 0.0f) * (2.0f + spread * std::sqrt(static_cast<float>(i)));
}

// A fresh world per benchmark call. The constructor sets up the systems, the player, the templates
// and the game control entity; the caller then adds either enemies or shots before the timed loop
// starts.
struct EnemyRun {
  ecs::World world{"bench"};
  ecs::Entity shotTemplate;

  EnemyRun() {
    world.AddSystem<physics::PhysicsStepSystem>();
    world.AddSystem<EnemyBasicControlSystem>();
    world.AddSystem<EnemyStraightBulletSystem>();

    PlayerAuthoring player = support::PlainPlayer();
    // Enemies and shots here deal 5 damage, so it would take 200 million such hits to use this up;
    // the player has to outlast however many frames the library decides to run. It is set before
    // BakePlayer, which is handed the authoring values.
    player.maxHealth = 1.0e9f;
    support::BakePlayer(world, player);

    // The template that AddEnemies puts in each enemy's bullet field. The Prefab component marks
    // it as something to spawn from, not as a shot in flight.
    shotTemplate = world.CreateEntity();
    bench::Must(world.AddComponent(shotTemplate, ecs::Prefab{}));
    bench::Must(world.AddComponent(shotTemplate, ecs::LocalTransform{}));
    bench::Must(world.AddComponent(shotTemplate, EnemyStraightBulletProperties{}));

    const ecs::Entity orb = world.CreateEntity();
    bench::Must(world.AddComponent(orb, ecs::Prefab{}));
    bench::Must(world.AddComponent(orb, ecs::LocalTransform{}));
    const ecs::Entity gameControl = world.CreateEntity();
    GameControlProperties properties;
    // Set before the component is added below, so the control entity starts out with a valid orb
    // template.
    properties.expEntity = orb;
    bench::Must(world.AddComponent(gameControl, properties));
    bench::Must(world.AddComponent(gameControl, CountEnemyDead{}));
    bench::Must(world.AddComponent(gameControl, CountExpInMap{}));
    bench::Must(world.AddComponent(gameControl, ecs::LocalTransform{}));
  }

  // Starting distances from the origin run from 2 to about 24 units. With an attack range of 7,
  // indices 0 to 51 begin within range of the origin (2 + 0.7 * sqrt(51) is just under 7) and the
  // others have to walk in, so the mix of chasing and attacking shifts as frames pass.
  void AddEnemies() {
    for (int i = 0; i < ENEMIES; ++i) {
      const ecs::Entity e = world.CreateEntity();
      bench::Must(world.AddComponent(e, ecs::LocalTransform::FromPosition(OnDisc(i, 0.7f))));
      bench::Must(world.AddComponent(e, physics::PhysicsVelocity{}));
      bench::Must(world.AddComponent(e, physics::PhysicsMass{}));
      bench::Must(world.AddComponent(e, AnimationFBFProperties{}));
      UnitProperties unit;
      // Both fields get the same value, so an enemy starts at full health.
      unit.maxHealth = unit.health = 10.0f;
      unit.movementSpeed = 2.0f;
      bench::Must(world.AddComponent(e, unit));
      EnemyBasicProperties enemy;
      enemy.enemyType = i % RANGED_EVERY == 0 ? BasicEnemyType::LavaMonster : BasicEnemyType::Potato;
      enemy.damage = 5.0f;
      enemy.attackRange = 7.0f;
      enemy.attackDelay = 3.0f;
      enemy.bullet = shotTemplate;
      enemy.lifeTime = 3.0f;
      enemy.bulletSpeed = 5.0f;
      bench::Must(world.AddComponent(e, enemy));
      bench::Must(world.AddComponent(e, EnemyBuffTag{1}));
      bench::Must(world.AddComponent(e, EnemyTag{}));
    }
  }

  // Shots are created directly, not spawned from shotTemplate, so all 500 exist before the first
  // timed frame. They start between 2 and about 13.2 units from the origin and share one
  // direction, (0.6, 0.8, 0), which has length 1 (0.36 + 0.64) and so needs no normalising.
  void AddShots() {
    for (int i = 0; i < SHOTS; ++i) {
      const ecs::Entity e = world.CreateEntity();
      bench::Must(world.AddComponent(e, ecs::LocalTransform::FromPosition(OnDisc(i, 0.5f))));
      // Long-lived so none expires while measured.
      bench::Must(world.AddComponent(e, EnemyStraightBulletProperties{5.0f, 1.0e6f, 6.0f, float3(0.6f, 0.8f, 0.0f)}));
    }
  }
};

// Whole frames of one fixed step each, playbacks included: what the crowd costs the frame.
void EnemyFixedStep(benchmark::State& state) {
  // Building the world and the crowd comes before the state loop, so it stays out of the measured
  // time. The world is not reset between iterations: each frame continues from the one before.
  EnemyRun run;
  run.AddEnemies();
  for (auto _ : state) run.world.Update(ecs::World::FIXED_DELTA);
  state.counters["enemies"] = ENEMIES;
}

// No enemies are added, so no new shots are fired and the count does not grow while measured.
void EnemyShotsFrame(benchmark::State& state) {
  EnemyRun run;
  run.AddShots();
  for (auto _ : state) run.world.Update(ecs::World::FIXED_DELTA);
  state.counters["shots"] = SHOTS;
}

// Each repetition calls the function again and so starts from a newly built world, not from where
// the last one ended.
BENCHMARK(EnemyFixedStep)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(EnemyShotsFrame)->Repetitions(5)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  bench::FigureReporter reporter;
  bench::RunAll(argc, argv, reporter);
  // A benchmark left out by a command-line filter has no result to find; its figure is then
  // skipped and the program still returns 0.
  if (const bench::Result* step = reporter.Find("EnemyFixedStep")) {
    bench::PrintFigure("enemy_fixed_step_1000_us", step->seconds * 1.0e6, "us");
  }
  if (const bench::Result* shots = reporter.Find("EnemyShotsFrame")) {
    bench::PrintFigure("enemy_shots_frame_500_us", shots->seconds * 1.0e6, "us");
  }
  return 0;
}
