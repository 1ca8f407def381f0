#pragma once
// The bar for a crowded frame: the same enemies as a crowded world's, as Box2D bodies stepped by
// hand with the game's body settings (mass set outright, rotation fixed, the enemy's damping, the
// step's iterations, no sleep, no continuous collision), each heading for the player at its
// speed every step. No shots, weapons, orbs, events or systems: what a frame of the crowd alone
// costs without the entity world around it.
#include <box2d/box2d.h>

#include <vector>

#include "Gameplay/Scripts/Components/Aspects/PlayerAspect.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "Gameplay/Scripts/Tags/EnemyTag.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsDamping.h"
#include "engine/physics/PhysicsMass.h"
#include "engine/physics/PhysicsWorld.h"

namespace bench {

class RawCrowd {
 public:
  // The enemies and the player as they stand in `world` now.
  explicit RawCrowd(ecs::World& world) {
    _world.SetAllowSleeping(false);
    _world.SetContinuousPhysics(false);
    PlayerAspect player = PlayerAspect::Find(world);
    _player = AddBody(world, player.Entity);
    world.Query<ecs::LocalTransform, UnitProperties, physics::PhysicsCollider, EnemyTag>().ForEach(
        [&](ecs::Entity e, ecs::LocalTransform&, UnitProperties& unit, physics::PhysicsCollider&, EnemyTag&) {
          _enemies.push_back(Walker{AddBody(world, e), unit.movementSpeed});
        });
  }

  void Frame() {
    const b2Vec2 target = _player->GetPosition();
    for (const Walker& walker : _enemies) {
      const b2Vec2 p = walker.body->GetPosition();
      const float2 direction = math::SafeNormalize(float2(target.x - p.x, target.y - p.y));
      walker.body->SetLinearVelocity(b2Vec2(direction.x * walker.speed, direction.y * walker.speed));
    }
    _world.Step(ecs::World::FIXED_DELTA, physics::PhysicsWorld::VELOCITY_ITERATIONS,
                physics::PhysicsWorld::POSITION_ITERATIONS);
  }

  size_t EnemyCount() const { return _enemies.size(); }
  double ContactsPerBody() const {
    return static_cast<double>(_world.GetContactCount()) / static_cast<double>(_world.GetBodyCount());
  }

 private:
  struct Walker {
    b2Body* body;
    float speed;
  };

  // One dynamic circle with the entity's pose, collider, mass and damping.
  b2Body* AddBody(ecs::World& world, ecs::Entity e) {
    const ecs::LocalTransform& transform = world.GetComponent<ecs::LocalTransform>(e);
    const physics::PhysicsCollider& collider = world.GetComponent<physics::PhysicsCollider>(e);
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.allowSleep = false;
    def.position.Set(transform.position.x, transform.position.y);
    if (const physics::PhysicsDamping* damping = world.GetPool<physics::PhysicsDamping>().TryGet(e)) {
      def.linearDamping = damping->linear;
    }
    b2Body* body = _world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = collider.radius * transform.scale;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 0.0f;
    // The game's layers all lie in Box2D's sixteen.
    fixture.filter.categoryBits = static_cast<uint16_t>(collider.filter.belongsTo);
    fixture.filter.maskBits = static_cast<uint16_t>(collider.filter.collidesWith);
    body->CreateFixture(&fixture);
    body->SetFixedRotation(true);
    b2MassData mass;
    mass.mass = 1.0f / world.GetComponent<physics::PhysicsMass>(e).inverseMass;
    mass.center.SetZero();
    mass.I = 0.0f;
    body->SetMassData(&mass);
    return body;
  }

  b2World _world{b2Vec2(0.0f, 0.0f)};
  b2Body* _player = nullptr;
  std::vector<Walker> _enemies;
};

}  // namespace bench
