#pragma once
// One blade as the blade job sees it. Each step eases the blade toward where its phase wants it:
// out, to its slot at full size; in, to the holder's centre at scale 0. The rotation eases toward
// its target in either phase, component by component and without normalising.
#include "Gameplay/Scripts/Components/KniveProperties.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Transform.h"

struct KniveAspect {
  static constexpr float MOVE_RATE = 4.0f;    // of the remaining distance per second
  static constexpr float ROTATE_RATE = 5.0f;
  static constexpr float SCALE_RATE = 6.0f;

  ecs::Entity Entity;
  ecs::LocalTransform* transform = nullptr;
  KniveProperties* knive = nullptr;

  float3 standPos() const { return knive->standPos; }
  quaternion rotate() const { return knive->rotate; }
  bool isActive() const { return knive->isActive; }

  void ChangeState(bool active) { knive->isActive = active; }
  void Move(float deltaTime);
  void Rotate(float deltaTime);
  void Scale(float deltaTime);
};
