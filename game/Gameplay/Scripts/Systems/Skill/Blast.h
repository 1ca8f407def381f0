#pragma once
// The blast of a tomato or a rocket at p: the blast effect (scaled to the radius, with its
// ExplosionTag for the sound) goes into the given buffer, and every enemy whose collider the
// circle of `explosionRange` around p touches, bosses included, takes the damage and a short
// knock-back at once, with its damage number at its own position. No damage window, no test of
// a dead enemy, no flash: each enemy is hit once per blast.
#include <vector>

#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "Gameplay/Scripts/Tags/EnemyTag.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/ComponentLookup.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Transform.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsWorld.h"

struct Blast {
  static constexpr float KNOCKBACK_FORCE = 3.0f;
  static constexpr float KNOCKBACK_TIME = 0.1f;  // seconds

  ecs::ComponentLookup<const EnemyTag> enemys;
  ecs::ComponentLookup<UnitProperties> units;
  ecs::ComponentLookup<const ecs::LocalTransform> positions;
  // The last physics step's bodies.
  const physics::PhysicsWorld* physicsWorld = nullptr;

  // A blast with the lookups of `world` and the bodies of its physics step.
  static Blast Of(ecs::World& world, const physics::PhysicsWorld& physicsWorld);

  std::vector<ecs::Entity> hits;  // scratch of the circle query, reused by every blast

  void Explode(float3 p, float explosionRange, float damage, ecs::Entity explosionEffect, ecs::CommandBuffer& ecb);
};
