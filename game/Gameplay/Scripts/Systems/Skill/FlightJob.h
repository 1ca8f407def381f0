#pragma once
// Flies one projectile while its flight time lasts, then removes it (a tomato without a blast);
// one instance per projectile, in parallel. The tomato's and the kunai's job.
#include "Gameplay/Scripts/Components/Aspects/LeafKunaiAspect.h"
#include "Gameplay/Scripts/Components/Aspects/TomatoBombAspect.h"
#include "engine/ecs/CommandBuffer.h"

template <class TAspect>
struct FlightJob {
  float deltaTime = 0.0f;
  ecs::ParallelWriter ecbEOS;

  void Execute(TAspect projectile, int sortKey) const {
    float& lifeTime = projectile.LifeTime();
    if (lifeTime > 0.0f) {
      projectile.Move(deltaTime);
      lifeTime -= deltaTime;
    } else {
      ecbEOS.DestroyEntity(sortKey, projectile.Entity);
    }
  }
};

using TomatoBombJob = FlightJob<TomatoBombAspect>;
using LeafKunaiJob = FlightJob<LeafKunaiAspect>;
