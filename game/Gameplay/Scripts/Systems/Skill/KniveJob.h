#pragma once
// Eases one blade toward its phase's place, size and rotation; one instance per blade, in
// parallel, each writing only its own blade's transform.
#include "Gameplay/Scripts/Components/Aspects/KniveAspect.h"
#include "engine/ecs/ParallelForEach.h"

struct KniveJob {
  // bench_jobs: spreading over the workers lost at every size up to a thousand, the crowd's cap.
  static constexpr ecs::JobGrain GRAIN = ecs::JobGrain::Never();

  float deltaTime = 0.0f;

  // A blade writes only itself: no buffer, so no use for its sort key.
  void Execute(KniveAspect knive, int /*sortKey*/) const {
    knive.Move(deltaTime);
    knive.Rotate(deltaTime);
    knive.Scale(deltaTime);
  }
};
