#pragma once
// The "PhysicsShape" of a scene object:
//   { "circle": 0.35 } | { "box": [halfX, halfY] } | { "capsule": { "radius": r, "halfLength": h } }
// plus optional "offset": [x, y, z], "response": "collide" | "collideRaiseCollisionEvents" |
// "raiseTriggerEvents", "belongsTo" / "collidesWith": arrays of layers 0..31 (every layer when
// missing), "groupIndex" and "raiseEventsWith": the layers whose touching collision events report
// (every layer when missing).
#include "engine/core/DataReader.h"
#include "engine/physics/PhysicsCollider.h"

namespace physics {

struct PhysicsShapeAuthoring {
  PhysicsCollider collider;

  static PhysicsShapeAuthoring Read(const core::DataReader& data);
};

}  // namespace physics
