#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/ecs/Tags.h"
#include "engine/ecs/Transform.h"
#include "engine/physics/ColliderFixtures.h"
#include "engine/physics/PhysicsDamping.h"
#include "engine/physics/PhysicsVelocity.h"
#include "engine/physics/WorldPose.h"

namespace physics {

namespace {

// Box2D cannot make a dynamic body infinitely heavy; a zero inverse mass gets this instead.
constexpr float HEAVY_MASS = 1.0e6f;

b2Vec2 ToB2(float2 v) { return b2Vec2(v.x, v.y); }

b2BodyType ToB2(PhysicsBodyKind kind) {
  switch (kind) {
    case PhysicsBodyKind::Dynamic:
      return b2_dynamicBody;
    case PhysicsBodyKind::Kinematic:
      return b2_kinematicBody;
    case PhysicsBodyKind::Static:
      break;
  }
  return b2_staticBody;
}

uint32_t EntityIndexOf(b2Fixture* fixture) { return static_cast<uint32_t>(fixture->GetUserData().pointer); }

void ApplyMass(b2Body& body, const PhysicsMass& mass) {
  // SetFixedRotation recomputes the mass from the fixtures, so it goes first.
  body.SetFixedRotation(mass.IsRotationLocked());
  b2MassData data;
  data.mass = mass.inverseMass > 0.0f ? 1.0f / mass.inverseMass : HEAVY_MASS;
  data.center.SetZero();
  data.I = mass.IsRotationLocked() ? 0.0f : 1.0f / std::abs(mass.inverseInertia.z);
  body.SetMassData(&data);
}

// The same body at any angle. One that cannot turn stands at zero, where Box2D's sines and
// cosines are quickest: a unit mirrored to face left reads as a half turn, which would cost a
// slow sine per body and per contact every step.
bool IsRoundAboutItsCentre(const PhysicsCollider& collider) {
  return collider.shape == ColliderShape::Circle && collider.offset == float2(0.0f);
}

void SortPairs(std::vector<PhysicsEvent>& events) {
  std::sort(events.begin(), events.end(), [](const PhysicsEvent& a, const PhysicsEvent& b) {
    return a.entityA.index != b.entityA.index ? a.entityA.index < b.entityA.index : a.entityB.index < b.entityB.index;
  });
  // A capsule is several fixtures: one pair per entity pair.
  events.erase(std::unique(events.begin(), events.end()), events.end());
}

}  // namespace

// The 32-bit filters, tested for every new pair of fixtures (Box2D's own are 16-bit), and which
// pairs raise events: those contacts are kept while they touch.
class PhysicsWorld::Filter final : public b2ContactFilter, public b2ContactListener {
 public:
  Filter(const std::vector<Body>& bodies, std::unordered_set<b2Contact*>& touching)
      : _bodies(bodies), _touching(touching) {}

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return CanCollide(_bodies[EntityIndexOf(a)].collider.filter, _bodies[EntityIndexOf(b)].collider.filter);
  }

  void BeginContact(b2Contact* contact) override {
    const PhysicsCollider& a = _bodies[EntityIndexOf(contact->GetFixtureA())].collider;
    const PhysicsCollider& b = _bodies[EntityIndexOf(contact->GetFixtureB())].collider;
    if (a.IsTrigger() || b.IsTrigger() || a.RaisesCollisionEventsWith(b) || b.RaisesCollisionEventsWith(a)) {
      _touching.insert(contact);
    }
  }
  void EndContact(b2Contact* contact) override { _touching.erase(contact); }

 private:
  const std::vector<Body>& _bodies;
  std::unordered_set<b2Contact*>& _touching;
};

PhysicsWorld::PhysicsWorld()
    : _filter(std::make_unique<Filter>(_bodies, _touchingEventPairs)),
      _world(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
  _world->SetAllowSleeping(false);
  _world->SetContactFilter(_filter.get());
  _world->SetContactListener(_filter.get());
}

PhysicsWorld::~PhysicsWorld() {
  // Box2D ends no contacts when the world goes; the listener must not outlive the table either.
  _world->SetContactListener(nullptr);
}

void PhysicsWorld::Step(ecs::World& world, float timeStep) {
  MatchBodies(world);
  _world->SetContinuousPhysics(PrepareBodies(world));
  _world->Step(timeStep, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
  WriteBack(world);
  GatherEvents();
}

void PhysicsWorld::MatchBodies(ecs::World& world) {
  ++_step;
  const uint32_t prefab = ecs::ComponentTypeId<ecs::Prefab>();
  const uint32_t disabled = ecs::ComponentTypeId<ecs::Disabled>();
  if (_bodies.size() < world.SlotCount()) _bodies.resize(world.SlotCount());
  _created.clear();
  for (const ecs::Entity e : world.GetPool<PhysicsCollider>().Entities()) {
    const ecs::ComponentMask& mask = world.MaskOf(e);
    if (mask.Test(prefab) || mask.Test(disabled)) continue;
    Body& b = _bodies[e.index];
    if (b.body != nullptr && b.entity != e) DestroyBody(e.index);  // the slot was reused
    if (b.body == nullptr) {
      b.entity = e;
      _created.push_back(e.index);
    }
    b.seenStep = _step;
  }
  // Backwards: removal moves the last body into the hole, which was already looked at.
  for (size_t i = _active.size(); i-- > 0;) {
    if (_bodies[_active[i]].seenStep != _step) DestroyBody(_active[i]);
  }
  std::sort(_created.begin(), _created.end());
  auto& kinds = world.GetPool<PhysicsBodyKind>();
  for (const uint32_t index : _created) {
    const PhysicsBodyKind* kind = kinds.TryGet(_bodies[index].entity);
    CreateBody(index, kind != nullptr ? *kind : PhysicsBodyKind::Static);
  }
}

void PhysicsWorld::CreateBody(uint32_t index, PhysicsBodyKind kind) {
  Body& b = _bodies[index];
  MakeB2Body(b, kind);
  b.activeSlot = static_cast<uint32_t>(_active.size());
  _active.push_back(index);
}

void PhysicsWorld::MakeB2Body(Body& b, PhysicsBodyKind kind) {
  b2BodyDef def;
  def.type = ToB2(kind);
  def.allowSleep = false;
  b.body = _world->CreateBody(&def);
  b.kind = kind;
  b.needsFixtures = true;
  b.needsMass = true;
  b.needsPlacing = true;
}

void PhysicsWorld::DestroyBody(uint32_t index) {
  Body& b = _bodies[index];
  _world->DestroyBody(b.body);
  b.body = nullptr;
  const uint32_t last = _active.back();
  _active[b.activeSlot] = last;
  _bodies[last].activeSlot = b.activeSlot;
  _active.pop_back();
}

bool PhysicsWorld::PrepareBodies(ecs::World& world) {
  const WorldPoseReader poses(world);
  auto& colliders = world.GetPool<PhysicsCollider>();
  auto& kinds = world.GetPool<PhysicsBodyKind>();
  auto& locals = world.GetPool<ecs::LocalTransform>();
  auto& velocities = world.GetPool<PhysicsVelocity>();
  auto& masses = world.GetPool<PhysicsMass>();
  auto& dampings = world.GetPool<PhysicsDamping>();

  bool sweep = false;
  for (const uint32_t index : _active) {
    Body& b = _bodies[index];
    const ecs::Entity e = b.entity;
    const PhysicsBodyKind* kindValue = kinds.TryGet(e);
    const PhysicsBodyKind kind = kindValue != nullptr ? *kindValue : PhysicsBodyKind::Static;
    if (kind != b.kind) {
      _world->DestroyBody(b.body);
      MakeB2Body(b, kind);
    }

    const PhysicsCollider& collider = colliders.Get(e);
    float scale = 1.0f;
    PhysicsMass mass;
    if (kind == PhysicsBodyKind::Dynamic) {
      if (const PhysicsMass* m = masses.TryGet(e)) mass = *m;
      const bool locked = mass.IsRotationLocked();
      if (const ecs::LocalTransform* local = locals.TryGet(e)) {
        const float2 position(local->position);
        // Dynamic bodies are moved by the step; a transform changed by someone else teleports.
        if (b.needsPlacing || position != b.placedPosition || (!locked && local->rotation != b.placedRotation)) {
          float angle = b.body->GetAngle();
          if (!locked) {
            angle = AngleAboutZ(local->rotation);
          } else if (b.needsPlacing) {
            angle = IsRoundAboutItsCentre(collider) ? 0.0f : AngleAboutZ(local->rotation);
          }
          b.body->SetTransform(ToB2(position), angle);
          b.placedPosition = position;
          b.placedRotation = local->rotation;
        }
        scale = std::abs(local->scale);
      }
      const PhysicsVelocity* velocity = velocities.TryGet(e);
      b.body->SetLinearVelocity(velocity != nullptr ? ToB2(float2(velocity->linear)) : b2Vec2(0.0f, 0.0f));
      b.body->SetAngularVelocity(velocity != nullptr && !locked ? velocity->angular.z : 0.0f);
      if (const PhysicsDamping* damping = dampings.TryGet(e)) {
        b.body->SetLinearDamping(damping->linear);
        b.body->SetAngularDamping(damping->angular);
      }
    } else {
      const WorldPose pose = poses.Read(e);
      if (b.needsPlacing || pose.position != b.placedPosition || pose.angle != b.placedAngle) {
        b.body->SetTransform(ToB2(pose.position), pose.angle);
        b.placedPosition = pose.position;
        b.placedAngle = pose.angle;
      }
      scale = pose.scale;
    }
    b.needsPlacing = false;

    if (b.needsFixtures || scale != b.scale || collider != b.collider) {
      DestroyFixtures(*b.body);
      b.collider = collider;
      b.scale = scale;
      CreateColliderFixtures(*b.body, collider, scale, index);
      b.needsFixtures = false;
      b.needsMass = true;
    }
    if (kind == PhysicsBodyKind::Dynamic && (b.needsMass || mass != b.mass)) {
      ApplyMass(*b.body, mass);
      b.mass = mass;
      b.needsMass = false;
    }
    // A kinematic trigger is placed, never moved by the step, and has no contact for the solver:
    // asleep, Box2D leaves it out of the islands and does not place its fixtures again, and
    // still updates its contacts with the awake bodies it meets. Only solid contacts wake.
    if (kind == PhysicsBodyKind::Kinematic && collider.IsTrigger() && b.body->IsAwake()) b.body->SetAwake(false);
    // A collider scaled to nothing has no fixture to meet.
    sweep = sweep || (kind != PhysicsBodyKind::Dynamic && !collider.IsTrigger() && b.body->GetFixtureList() != nullptr);
  }
  return sweep;
}

void PhysicsWorld::WriteBack(ecs::World& world) {
  auto& locals = world.GetPool<ecs::LocalTransform>();
  auto& velocities = world.GetPool<PhysicsVelocity>();
  for (const uint32_t index : _active) {
    Body& b = _bodies[index];
    if (b.kind != PhysicsBodyKind::Dynamic) continue;
    if (ecs::LocalTransform* local = locals.TryGet(b.entity)) {
      const b2Vec2& p = b.body->GetPosition();
      local->position.x = p.x;
      local->position.y = p.y;
      if (!b.mass.IsRotationLocked()) {
        // Turn about the world's Z by what the body turned, so a unit mirrored to face left
        // stays mirrored instead of standing on its head.
        const float turned = b.body->GetAngle() - AngleAboutZ(local->rotation);
        local->rotation = math::RotateZ(turned) * local->rotation;
      }
      b.placedPosition = float2(p.x, p.y);
      b.placedRotation = local->rotation;
    }
    if (PhysicsVelocity* velocity = velocities.TryGet(b.entity)) {
      const b2Vec2& v = b.body->GetLinearVelocity();
      velocity->linear.x = v.x;
      velocity->linear.y = v.y;
      velocity->angular.z = b.body->GetAngularVelocity();
    }
  }
}

void PhysicsWorld::AddPair(b2Contact& contact, std::vector<PhysicsEvent>& triggers,
                           std::vector<PhysicsEvent>& solids) const {
  const uint32_t indexA = EntityIndexOf(contact.GetFixtureA());
  const uint32_t indexB = EntityIndexOf(contact.GetFixtureB());
  const Body& a = _bodies[indexA];
  const Body& b = _bodies[indexB];
  const PhysicsEvent event = indexA < indexB ? PhysicsEvent{a.entity, b.entity} : PhysicsEvent{b.entity, a.entity};
  (a.collider.IsTrigger() || b.collider.IsTrigger() ? triggers : solids).push_back(event);
}

void PhysicsWorld::GatherEvents() {
  _triggerEvents.clear();
  _collisionEvents.clear();
  for (b2Contact* contact : _touchingEventPairs) AddPair(*contact, _triggerEvents, _collisionEvents);
  SortPairs(_triggerEvents);
  SortPairs(_collisionEvents);
}

PhysicsWorld::TouchingPairs PhysicsWorld::AllTouchingPairs() const {
  TouchingPairs pairs;
  for (b2Contact* contact = _world->GetContactList(); contact != nullptr; contact = contact->GetNext()) {
    if (contact->IsTouching()) AddPair(*contact, pairs.triggers, pairs.solids);
  }
  SortPairs(pairs.triggers);
  SortPairs(pairs.solids);
  return pairs;
}

uint32_t PhysicsWorld::ContactCount() const { return static_cast<uint32_t>(_world->GetContactCount()); }

// Fixtures whose bounds meet the circle's, tested exactly; the entity's filter decides first.
class PhysicsWorld::CircleQuery final : public b2QueryCallback {
 public:
  CircleQuery(const std::vector<Body>& bodies, float2 centre, float radius, const CollisionFilter& filter,
              std::vector<ecs::Entity>& hits)
      : _bodies(bodies), _filter(filter), _hits(hits) {
    _circle.m_p = ToB2(centre);
    _circle.m_radius = radius;
    _identity.SetIdentity();
  }

  b2AABB Bounds() const {
    b2AABB box;
    _circle.ComputeAABB(&box, _identity, 0);
    return box;
  }

  bool ReportFixture(b2Fixture* fixture) override {
    const Body& body = _bodies[EntityIndexOf(fixture)];
    if (!CanCollide(_filter, body.collider.filter)) return true;
    if (b2TestOverlap(&_circle, 0, fixture->GetShape(), 0, _identity, fixture->GetBody()->GetTransform())) {
      _hits.push_back(body.entity);
    }
    return true;
  }

 private:
  const std::vector<Body>& _bodies;
  const CollisionFilter& _filter;
  std::vector<ecs::Entity>& _hits;
  b2CircleShape _circle;
  b2Transform _identity;
};

void PhysicsWorld::OverlapCircle(float2 centre, float radius, const CollisionFilter& filter,
                                 std::vector<ecs::Entity>& hits) const {
  hits.clear();
  if (!(radius >= 0.0f)) return;
  CircleQuery query(_bodies, centre, radius, filter, hits);
  _world->QueryAABB(&query, query.Bounds());
  std::sort(hits.begin(), hits.end(), [](ecs::Entity a, ecs::Entity b) { return a.index < b.index; });
  hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
}

std::vector<ecs::Entity> PhysicsWorld::OverlapCircle(float2 centre, float radius, const CollisionFilter& filter) const {
  std::vector<ecs::Entity> hits;
  OverlapCircle(centre, radius, filter, hits);
  return hits;
}

}  // namespace physics

// Box2D times each step, and each island within it, for a step profile that nothing here reads:
// two clock reads and more per island, a fifth of a headless run at a few hundred islands a step.
// The library calls its timer through the dynamic linker, so these definitions take the place of
// its own, and the profile reads zero. The simulation never looks at the clock.
// This needs a Box2D whose own calls to b2Timer are bound when the program loads: a shared library
// with default visibility, as Debian's is. A build that binds them inside the library (hidden
// visibility, -Bsymbolic, a static or link-time-optimised Box2D that inlines them) keeps its own
// timer, and StepTimerTest fails. They live in this file because the program always links it.
b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }
