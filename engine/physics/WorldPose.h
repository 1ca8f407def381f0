#pragma once
// Where a collider's entity stands in the plane at step time. Children of moving holders are
// composed from the LocalTransform / Parent chain now, not from last frame's LocalToWorld, so a
// blade on a holder that turned this step is found where its world matrix will put it.
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"
#include "engine/math/Math.h"

namespace physics {

struct WorldPose {
  float2 position{0.0f};
  float angle = 0.0f;  // about Z, radians
  float scale = 1.0f;  // uniform; 0 hides the collider
};

// The angle about Z of a rotation as its matrix turns the X axis (a zero quaternion is none).
float AngleAboutZ(const quaternion& rotation);

class WorldPoseReader {
 public:
  explicit WorldPoseReader(ecs::World& world);

  WorldPose Read(ecs::Entity e) const;

 private:
  ecs::World& _world;
  ecs::Pool<ecs::LocalTransform>& _locals;
  ecs::Pool<ecs::Parent>& _parents;
  ecs::Pool<ecs::LocalToWorld>& _matrices;
};

}  // namespace physics
