#pragma once
// Flies one tomato while its time lasts, then removes it without a blast; one instance per
// tomato, in parallel.
#include "Gameplay/Scripts/Components/Aspects/TomatoBombAspect.h"
#include "engine/ecs/CommandBuffer.h"

struct TomatoBombJob {
  float deltaTime = 0.0f;
  ecs::ParallelWriter ecbEOS;

  void Execute(TomatoBombAspect tomato, int sortKey) const {
    if (tomato.tomato->lifeTime > 0.0f) {
      tomato.Move(deltaTime);
      tomato.tomato->lifeTime -= deltaTime;
    } else {
      ecbEOS.DestroyEntity(sortKey, tomato.Entity);
    }
  }
};
