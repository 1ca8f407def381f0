#pragma once
// Flies one kunai while its time lasts, then removes it; one instance per kunai, in parallel.
#include "Gameplay/Scripts/Components/Aspects/LeafKunaiAspect.h"
#include "engine/ecs/CommandBuffer.h"

struct LeafKunaiJob {
  float deltaTime = 0.0f;
  ecs::ParallelWriter ecbEOS;

  void Execute(LeafKunaiAspect kunai, int sortKey) const {
    if (kunai.kunai->lifeTime > 0.0f) {
      kunai.Move(deltaTime);
      kunai.kunai->lifeTime -= deltaTime;
    } else {
      ecbEOS.DestroyEntity(sortKey, kunai.Entity);
    }
  }
};
