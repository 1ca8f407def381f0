#pragma once
// Flight and expiry of one enemy projectile, run in parallel: a shot flies and ages until its
// lifetime is no longer above 0, and is destroyed on the update after; a persistent blade is
// left to whatever carries it.
#include "Gameplay/Scripts/Components/Aspects/EnemyStraightBulletAspect.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/ParallelForEach.h"

struct EnemyStraightBulletJob {
  // bench_jobs: spreading over the workers lost at every size up to a thousand, the crowd's cap.
  static constexpr ecs::JobGrain GRAIN = ecs::JobGrain::Never();

  float deltaTime = 0.0f;
  ecs::ParallelWriter ecbEOS{nullptr};

  void Execute(EnemyStraightBulletAspect bullet, int sortKey) const;
};
