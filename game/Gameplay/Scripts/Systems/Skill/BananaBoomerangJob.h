#pragma once
// Flies one boomerang: out for its first second, then home to the player, and gone the first time
// it ends a frame less than half a unit from the player. One instance per boomerang, in parallel.
#include <glm/geometric.hpp>

#include "Gameplay/Scripts/Components/Aspects/BananaBoomerangAspect.h"
#include "engine/ecs/CommandBuffer.h"

struct BananaBoomerangJob {
  static constexpr float CATCH_DISTANCE = 0.5f;

  float deltaTime = 0.0f;
  float3 playerPos{0.0f};
  ecs::ParallelWriter ecbEOS;

  void Execute(BananaBoomerangAspect boomerang, int sortKey) const {
    if (boomerang.boomerang->lifeTime > 0.0f) {
      boomerang.Move(false, playerPos, deltaTime);
      boomerang.boomerang->lifeTime -= deltaTime;
      return;
    }
    boomerang.Move(true, playerPos, deltaTime);
    if (glm::length(playerPos - boomerang.transform->position) < CATCH_DISTANCE) {
      ecbEOS.DestroyEntity(sortKey, boomerang.Entity);
    }
  }
};
