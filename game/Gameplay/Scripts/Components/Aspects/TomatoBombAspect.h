#pragma once
// One tomato as its flight job sees it: it flies straight along its direction, spinning.
#include "Gameplay/Scripts/Components/TomatoBombProperties.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Transform.h"

struct TomatoBombAspect {
  static constexpr float SPIN_RATE = -1.0f;  // turns of pi per second about Z

  ecs::Entity Entity;
  ecs::LocalTransform* transform = nullptr;
  TomatoBombProperties* tomato = nullptr;

  void Move(float deltaTime);
  float& LifeTime() const { return tomato->lifeTime; }
};
