#pragma once
// Parts of the five later weapons made in code as their bakers would leave them, in the enemy
// test world (a heavy player on the origin, the physics step and the enemies' own systems).
// Weapon systems are added switched on, as a first pick leaves them.
#include <gtest/gtest.h>

#include <vector>

#include "Gameplay/Scripts/Components/PlayerProperties.h"
#include "engine/ecs/CommandBufferSystem.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Tags.h"
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"
#include "engine/physics/PhysicsBodyKind.h"
#include "engine/physics/PhysicsCollider.h"
#include "tests/game/Enemies/EnemyWorld.h"

// Marks copies of an effect template.
struct EffectMark {};

template <class TSystem>
TSystem& AddSwitchedOn(ecs::World& world) {
  TSystem& system = world.AddSystem<TSystem>();
  system.SetEnabled(true);
  return system;
}

inline physics::PhysicsCollider WeaponTrigger(float radius) {
  physics::PhysicsCollider collider =
      physics::PhysicsCollider::Circle(radius, physics::ColliderResponse::RaiseTriggerEvents);
  collider.filter = physics::CollisionFilter{1u << 2, 1u << 1, 0};
  return collider;
}

// A kinematic trigger circle carrying `component`: a projectile or a field in flight.
template <class T>
ecs::Entity AddTrigger(ecs::World& world, float3 position, T component, float radius) {
  const ecs::Entity e = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent(e, ecs::LocalTransform::FromPosition(position)));
  EXPECT_TRUE(world.AddComponent(e, ecs::LocalToWorld{}));
  EXPECT_TRUE(world.AddComponent(e, component));
  EXPECT_TRUE(world.AddComponent(e, WeaponTrigger(radius)));
  EXPECT_TRUE(world.AddComponent(e, physics::PhysicsBodyKind::Kinematic));
  return e;
}

// A template carrying an all-zero `T` (a projectile) or a mark (an effect).
template <class T>
ecs::Entity AddTemplate(ecs::World& world) {
  const ecs::Entity e = world.CreateEntity();
  EXPECT_TRUE(world.AddComponent(e, ecs::Prefab{}));
  EXPECT_TRUE(world.AddComponent(e, ecs::LocalTransform::FromPosition(float3(40.0f))));
  EXPECT_TRUE(world.AddComponent(e, T{}));
  return e;
}

template <class T>
std::vector<ecs::Entity> All(ecs::World& world) {
  return world.Query<T>().ToEntities();
}

inline void PlayBackBeginSimulation(ecs::World& world) {
  world.GetExistingSystem<ecs::BeginSimulationCommandBufferSystem>().Playback();
}

// A still, heavy enemy with the solid circle of radius 0.4.
inline ecs::Entity AddStillEnemy(EnemyWorld& enemies, float3 position, float health = 1000.0f) {
  EnemySpec spec;
  spec.position = position;
  spec.maxHealth = health;
  spec.movementSpeed = 0.0f;
  spec.collider = true;
  const ecs::Entity e = enemies.AddEnemy(spec);
  enemies.world.GetComponent<physics::PhysicsMass>(e).inverseMass = 0.001f;
  return e;
}
