#pragma once
// The kunai holder as its system sees it; it turns toward the player's heading at a bounded rate.
#include "Gameplay/Scripts/Components/LeafKunaiHolderProperties.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"

struct LeafKunaiHolderAspect {
  static constexpr float TURN_RATE = 500.0f;  // degrees per second

  ecs::Entity Entity;
  ecs::LocalTransform* transform = nullptr;
  LeafKunaiHolderProperties* properties = nullptr;

  static LeafKunaiHolderAspect Find(ecs::World& world);

  // At most TURN_RATE x deltaTime degrees toward `rotate`, along the short arc.
  void Rotate(float deltaTime, quaternion rotate);
};
