/*
 * Turns authored shape and body data into components, with the two bakers meeting in FillInertia.
 * Each calls it after adding its own components, so the later call sees both mass and collider and
 * settles the inertia. A locked rotation is carried as a zero inverse inertia, which that helper
 * leaves alone.
 */
#include "engine/physics/PhysicsBakers.h"

#include "engine/ecs/Baker.h"
#include "engine/physics/PhysicsBodyAuthoring.h"
#include "engine/physics/PhysicsDamping.h"
#include "engine/physics/PhysicsMass.h"
#include "engine/physics/PhysicsShapeAuthoring.h"
#include "engine/physics/PhysicsVelocity.h"

namespace physics {

namespace {

// About the body origin; a capsule counts as its box plus one cap.
float RotationalInertia(const PhysicsCollider& c, float mass) {
  // Parallel-axis term: an offset of (1, 0) adds mass x 1 to the shape's own inertia.
  const float offsetSq = glm::dot(c.offset, c.offset);
  switch (c.shape) {
    case ColliderShape::Box:
      return mass * ((c.halfExtents.x * c.halfExtents.x + c.halfExtents.y * c.halfExtents.y) / 3.0f + offsetSq);
    case ColliderShape::Capsule:
      return mass * (0.5f * c.radius * c.radius + c.halfLength * c.halfLength / 3.0f + offsetSq);
    case ColliderShape::Circle:
      break;
  }
  return mass * (0.5f * c.radius * c.radius + offsetSq);
}

// A free-turning body's inertia, from the collider baked so far (a default circle before).
void FillInertia(ecs::BakeContext& ctx) {
  PhysicsMass* mass = ctx.World().TryGetComponent<PhysicsMass>(ctx.GetEntity());
  if (mass == nullptr || mass->IsRotationLocked() || mass->inverseMass <= 0.0f) return;
  const PhysicsCollider* collider = ctx.World().TryGetComponent<PhysicsCollider>(ctx.GetEntity());
  // Mass 1 with the default circle of radius 0.5 gives 0.125, stored as the inverse 8.
  const float inertia = RotationalInertia(collider != nullptr ? *collider : PhysicsCollider{}, 1.0f / mass->inverseMass);
  mass->inverseInertia = float3(0.0f, 0.0f, 1.0f / inertia);
}

class PhysicsShapeBaker final : public ecs::Baker<PhysicsShapeAuthoring> {
  void Bake(const PhysicsShapeAuthoring& shape, ecs::BakeContext& ctx) const override {
    ctx.AddComponent(shape.collider);
    // If the body was baked earlier, this replaces the inertia it took from the default circle;
    // without a mass it does nothing.
    FillInertia(ctx);
  }
};

class PhysicsBodyBaker final : public ecs::Baker<PhysicsBodyAuthoring> {
  void Bake(const PhysicsBodyAuthoring& body, ecs::BakeContext& ctx) const override {
    ctx.AddComponent(body.motion);
    if (body.motion != PhysicsBodyKind::Dynamic) return;
    ctx.AddComponent(PhysicsVelocity{});
    ctx.AddComponent(PhysicsDamping{body.linearDamping, body.angularDamping});
    // The 1 only marks rotation as free, since FillInertia skips a zero; the call below puts the
    // real value in its place.
    const float3 inertia = body.lockRotation ? float3(0.0f) : float3(0.0f, 0.0f, 1.0f);
    ctx.AddComponent(PhysicsMass{1.0f / body.mass, inertia});
    FillInertia(ctx);
  }
};

}  // namespace

void RegisterPhysicsBakers() {
  ecs::BakerRegistry::Instance().Add<PhysicsShapeBaker>("PhysicsShape");
  ecs::BakerRegistry::Instance().Add<PhysicsBodyBaker>("PhysicsBody");
}

}  // namespace physics
