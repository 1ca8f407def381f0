#pragma once
// How a collider's entity moves. Dynamic bodies are moved by physics, which writes their
// LocalTransform and PhysicsVelocity; kinematic and static ones follow their transforms. An
// entity with a collider and no kind is static. Pairs of two non-dynamic bodies never meet.
#include <cstdint>

namespace physics {

enum class PhysicsBodyKind : uint8_t { Dynamic, Kinematic, Static };

}  // namespace physics
