/*
 * Scales a collider's offset and sizes, builds the matching Box2D shape and attaches it to the
 * body. The circle, box and capsule cases all end in one helper that sets the sensor flag and
 * entity index. Creating only adds fixtures, so a caller that rebuilds a body destroys the old
 * ones first.
 */
#include "engine/physics/ColliderFixtures.h"

#include <box2d/box2d.h>

namespace physics {

namespace {

b2Vec2 ToB2(float2 v) { return b2Vec2(v.x, v.y); }

void AddFixture(b2Body& body, const b2Shape& shape, const PhysicsCollider& collider, uint32_t entityIndex) {
  b2FixtureDef def;
  def.shape = &shape;
  def.density = 0.0f;
  def.isSensor = collider.IsTrigger();
  def.userData.pointer = entityIndex;
  // Box2D clones the shape, so the caller's local one may go out of scope after this.
  body.CreateFixture(&def);
}

void AddCircle(b2Body& body, float2 centre, float radius, const PhysicsCollider& collider, uint32_t entityIndex) {
  b2CircleShape circle;
  circle.m_p = ToB2(centre);
  circle.m_radius = radius;
  AddFixture(body, circle, collider, entityIndex);
}

void AddBox(b2Body& body, float2 centre, float2 half, const PhysicsCollider& collider, uint32_t entityIndex) {
  b2PolygonShape box;
  box.SetAsBox(half.x, half.y, ToB2(centre), 0.0f);
  AddFixture(body, box, collider, entityIndex);
}

}  // namespace

void CreateColliderFixtures(b2Body& body, const PhysicsCollider& collider, float scale, uint32_t entityIndex) {
  const float2 centre = collider.offset * scale;
  const float radius = collider.radius * scale;
  switch (collider.shape) {
    case ColliderShape::Circle:
      if (radius > 0.0f) AddCircle(body, centre, radius, collider, entityIndex);
      break;
    case ColliderShape::Box: {
      const float2 half = collider.halfExtents * scale;
      if (half.x > 0.0f && half.y > 0.0f) AddBox(body, centre, half, collider, entityIndex);
      break;
    }
    case ColliderShape::Capsule: {
      // Box2D has no capsule: a box between two cap circles.
      if (!(radius > 0.0f)) break;
      const float halfLength = collider.halfLength * scale;
      if (halfLength > 0.0f) AddBox(body, centre, float2(radius, halfLength), collider, entityIndex);
      // With radius 0.5, halfLength 1 and scale 2 the box has half extents (1, 2) and circles of
      // radius 1 sit 2 above and below the centre. At halfLength 0 this circle alone remains.
      AddCircle(body, centre + float2(0.0f, halfLength), radius, collider, entityIndex);
      if (halfLength > 0.0f) AddCircle(body, centre - float2(0.0f, halfLength), radius, collider, entityIndex);
      break;
    }
  }
}

// Destroying the head moves the list on, so the loop ends once the body has no fixtures.
void DestroyFixtures(b2Body& body) {
  while (b2Fixture* fixture = body.GetFixtureList()) body.DestroyFixture(fixture);
}

}  // namespace physics
