#pragma once
// How fast a dynamic body loses speed on its own, per second.
namespace physics {

struct PhysicsDamping {
  float linear = 0.0f;
  float angular = 0.0f;
};

}  // namespace physics
