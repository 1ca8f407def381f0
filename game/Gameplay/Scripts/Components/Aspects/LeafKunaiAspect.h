#pragma once
// One kunai as its flight job sees it: straight along its direction.
#include "Gameplay/Scripts/Components/LeafKunaiProperties.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Transform.h"

struct LeafKunaiAspect {
  ecs::Entity Entity;
  ecs::LocalTransform* transform = nullptr;
  LeafKunaiProperties* kunai = nullptr;

  void Move(float deltaTime) { transform->position += kunai->direction * kunai->speed * deltaTime; }
  float& LifeTime() const { return kunai->lifeTime; }
};
