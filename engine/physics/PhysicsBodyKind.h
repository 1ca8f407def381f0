#pragma once
// How a collider's entity moves. Dynamic bodies are moved by physics, which writes their
// LocalTransform (so they should have no parent) and PhysicsVelocity; a changed transform
// teleports them. Kinematic and static ones are placed at their world pose before each step.
// An entity with a collider and no kind is static. Two non-dynamic bodies never meet.
#include <cstdint>

namespace physics {

enum class PhysicsBodyKind : uint8_t { Dynamic, Kinematic, Static };

}  // namespace physics
