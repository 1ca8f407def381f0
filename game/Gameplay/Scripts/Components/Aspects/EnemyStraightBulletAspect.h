#pragma once
// The view over one enemy projectile: its transform and its flight data.
#include "Gameplay/Scripts/Components/EnemyStraightBulletProperties.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Transform.h"
#include "engine/math/Math.h"

struct EnemyStraightBulletAspect {
  ecs::Entity Entity;
  ecs::LocalTransform* _transform = nullptr;
  EnemyStraightBulletProperties* _bulletProperties = nullptr;

  float speed() const { return _bulletProperties->speed; }
  void speed(float value) { _bulletProperties->speed = value; }
  float3 direction() const { return _bulletProperties->direction; }
  void direction(float3 value) { _bulletProperties->direction = value; }

  // Flies along `direction` and spins the picture one turn per second, clockwise about its own
  // Z axis; the spin never bends the flight.
  void Move(float deltaTime);
};
