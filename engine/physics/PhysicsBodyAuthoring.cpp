/*
 * Reads a body's settings key by key: the motion word is matched exactly, mass and damping are
 * read against the limits below, and a missing optional key keeps its default.
 */
#include "engine/physics/PhysicsBodyAuthoring.h"

#include <string>

namespace physics {

namespace {

// Kept above zero because the baker divides by the mass: this smallest one gives an inverse of
// 10000.
constexpr float MIN_MASS = 1.0e-4f;
constexpr float MAX_MASS = 1.0e6f;
constexpr float MAX_DAMPING = 1.0e4f;

PhysicsBodyKind ReadMotion(const core::DataReader& field) {
  const std::string motion = field.AsString();
  if (motion == "dynamic") return PhysicsBodyKind::Dynamic;
  if (motion == "kinematic") return PhysicsBodyKind::Kinematic;
  if (motion == "static") return PhysicsBodyKind::Static;
  // No value is returned after this, so Fail must not come back.
  field.Fail("expected dynamic, kinematic or static, not " + motion);
}

}  // namespace

PhysicsBodyAuthoring PhysicsBodyAuthoring::Read(const core::DataReader& data) {
  PhysicsBodyAuthoring body;
  body.motion = ReadMotion(data["motion"]);
  if (data.Has("mass")) body.mass = data.FloatInRange("mass", MIN_MASS, MAX_MASS);
  if (data.Has("linearDamping")) body.linearDamping = data.FloatInRange("linearDamping", 0.0f, MAX_DAMPING);
  if (data.Has("angularDamping")) body.angularDamping = data.FloatInRange("angularDamping", 0.0f, MAX_DAMPING);
  body.lockRotation = data.Bool("lockRotation", false);
  return body;
}

}  // namespace physics
