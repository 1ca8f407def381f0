#pragma once
// The player as the systems see it: the single entity with PlayerProperties and the components
// it carries. Its body, animation and input may be missing on a bare player (as in tests of run
// control); the operations that need them then leave them alone.
#include "Gameplay/Scripts/Components/AnimationFBFProperties.h"
#include "Gameplay/Scripts/Components/InputValue.h"
#include "Gameplay/Scripts/Components/PlayerProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"
#include "engine/physics/PhysicsMass.h"
#include "engine/physics/PhysicsVelocity.h"

struct PlayerAspect {
  ecs::Entity Entity;
  ecs::LocalTransform* transform = nullptr;
  physics::PhysicsVelocity* velocity = nullptr;
  physics::PhysicsMass* mass = nullptr;
  AnimationFBFProperties* animation = nullptr;
  UnitProperties* unit = nullptr;
  PlayerProperties* player = nullptr;
  InputValue* input = nullptr;

  // Throws unless exactly one entity has PlayerProperties, UnitProperties and a LocalTransform.
  static PlayerAspect Find(ecs::World& world);
  static bool Exists(ecs::World& world);

  float maxHealth() const { return unit->maxHealth; }
  void maxHealth(float value) { unit->maxHealth = value; }
  float health() const { return unit->health; }
  void health(float value) { unit->health = value; }
  float movementSpeed() const { return unit->movementSpeed; }
  void movementSpeed(float value) { unit->movementSpeed = value; }
  float3 Position() const { return transform->position; }

  // The run's one-time set-up: locked rotation and the permanent upgrades bought at home.
  void InitEntity();
  // Velocity along `direction` at full speed; faces right or left by the sign of its x.
  void Run(float3 direction);
};
