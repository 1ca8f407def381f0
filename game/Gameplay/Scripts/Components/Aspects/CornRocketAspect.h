#pragma once
// One rocket as its system sees it: it flies straight at its target and stops on it.
#include "Gameplay/Scripts/Components/CornRocketProperties.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Transform.h"

struct CornRocketAspect {
  static constexpr float SPEED = 25.0f;  // world units per second

  ecs::Entity Entity;
  ecs::LocalTransform* transform = nullptr;
  CornRocketProperties* rocket = nullptr;

  // SPEED x deltaTime toward the target, never past it; the rotation stays.
  void Move(float deltaTime);
  float DistanceToTarget() const;
};
