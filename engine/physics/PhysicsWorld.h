#pragma once
// The Box2D world behind the entity world's colliders.
//
// Each Step matches bodies to entities (one body per entity with a PhysicsCollider; templates
// and disabled entities have none; new bodies are made in entity-index order so a run repeats
// exactly), places kinematic and static bodies at their entity's world pose, hands dynamic
// bodies their PhysicsVelocity, steps, writes dynamic poses and velocities back, and lists
// every pair that touched in the step, not only new contacts. The lists stay until the next
// step. Only the contacts of pairs that raise events are kept track of (as they begin and end
// touching), so a crowd pushing itself about costs no event gathering. Bodies live in a flat table indexed by entity index; per-step work is one pass over
// the bodies and one over Box2D's contacts, without allocation once the tables have grown.
//
// Continuous collision (sweeping dynamic bodies through the step so they cannot pass through
// what does not move with them) runs only in steps where a solid static or kinematic body stands:
// Box2D sweeps dynamic bodies against those alone (there are no bullets), and without them the
// sweep walks every contact to find nothing to do.
//
// Z never reaches Box2D: positions keep their z, rotations are about Z.
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/ecs/World.h"
#include "engine/math/Math.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/PhysicsBodyKind.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsEvent.h"
#include "engine/physics/PhysicsMass.h"

class b2Body;
class b2Contact;
class b2World;

namespace physics {

class PhysicsWorld {
 public:
  static constexpr int VELOCITY_ITERATIONS = 8;
  static constexpr int POSITION_ITERATIONS = 3;

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void Step(ecs::World& world, float timeStep);

  // Pairs where either collider raises trigger events.
  const std::vector<PhysicsEvent>& TriggerEvents() const { return _triggerEvents; }
  // Pairs of solid colliders where either raises collision events.
  const std::vector<PhysicsEvent>& CollisionEvents() const { return _collisionEvents; }

  // Every pair touching after the last step, whether it raises events or not, walked from the
  // whole contact list: a check on the event lists, too slow for the frame.
  struct TouchingPairs {
    std::vector<PhysicsEvent> triggers;  // either side a trigger
    std::vector<PhysicsEvent> solids;
  };
  TouchingPairs AllTouchingPairs() const;

  // Every entity whose collider (triggers included) the circle touches, as the bodies stood
  // after the last step, by entity index. Read-only: safe from jobs while no step runs.
  void OverlapCircle(float2 centre, float radius, const CollisionFilter& filter, std::vector<ecs::Entity>& hits) const;
  std::vector<ecs::Entity> OverlapCircle(float2 centre, float radius, const CollisionFilter& filter = {}) const;

  uint32_t BodyCount() const { return static_cast<uint32_t>(_active.size()); }
  // Box2D's contacts: pairs whose padded bounds overlap, touching or not.
  uint32_t ContactCount() const;

 private:
  class Filter;
  class CircleQuery;

  struct Body {
    ecs::Entity entity;
    b2Body* body = nullptr;
    uint32_t activeSlot = 0;
    uint32_t seenStep = 0;
    PhysicsBodyKind kind = PhysicsBodyKind::Static;
    bool needsFixtures = true;
    bool needsMass = true;
    bool needsPlacing = true;
    float scale = 1.0f;
    PhysicsCollider collider;
    PhysicsMass mass;
    // What the last placement or write-back left, to notice transforms moved by others.
    float2 placedPosition{0.0f};
    float placedAngle = 0.0f;
    quaternion placedRotation{1.0f, 0.0f, 0.0f, 0.0f};
  };

  void MatchBodies(ecs::World& world);
  void CreateBody(uint32_t index, PhysicsBodyKind kind);
  void MakeB2Body(Body& b, PhysicsBodyKind kind);
  void DestroyBody(uint32_t index);
  // True when a solid body that is not dynamic stands, so dynamic ones need sweeping.
  bool PrepareBodies(ecs::World& world);
  void WriteBack(ecs::World& world);
  void GatherEvents();
  void AddPair(b2Contact& contact, std::vector<PhysicsEvent>& triggers, std::vector<PhysicsEvent>& solids) const;

  std::vector<Body> _bodies;  // by entity index
  std::unique_ptr<Filter> _filter;
  std::unique_ptr<b2World> _world;
  std::vector<uint32_t> _active;  // entity indices that have a body
  std::vector<uint32_t> _created;
  uint32_t _step = 0;
  std::vector<PhysicsEvent> _triggerEvents;
  std::vector<PhysicsEvent> _collisionEvents;
  std::unordered_set<b2Contact*> _touchingEventPairs;  // filled by the filter's listening
};

}  // namespace physics
