#pragma once
// One boomerang as its flight job sees it: out along its own direction, then back at the player,
// spinning three turns a second either way.
#include "Gameplay/Scripts/Components/BananaBoomerangProperties.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Transform.h"

struct BananaBoomerangAspect {
  static constexpr float SPIN_RATE = -6.0f;  // turns of pi per second about Z

  ecs::Entity Entity;
  ecs::LocalTransform* transform = nullptr;
  BananaBoomerangProperties* boomerang = nullptr;

  // Outward: speed x deltaTime along its direction. Back: the same toward `playerPos`, never past
  // it, so a boomerang always reaches a player who stands still.
  void Move(bool isBack, float3 playerPos, float deltaTime);
};
