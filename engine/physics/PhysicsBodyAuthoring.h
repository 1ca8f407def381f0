#pragma once
// The "PhysicsBody" of a scene object:
//   { "motion": "dynamic" | "kinematic" | "static", "mass": 1, "linearDamping": 0,
//     "angularDamping": 0, "lockRotation": false }
// Only "motion" is required; mass and damping matter for dynamic bodies only.
#include "engine/core/DataReader.h"
#include "engine/physics/PhysicsBodyKind.h"

namespace physics {

struct PhysicsBodyAuthoring {
  PhysicsBodyKind motion = PhysicsBodyKind::Dynamic;
  float mass = 1.0f;
  float linearDamping = 0.0f;
  float angularDamping = 0.0f;
  bool lockRotation = false;

  static PhysicsBodyAuthoring Read(const core::DataReader& data);
};

}  // namespace physics
