#pragma once
// One touching pair of a physics step; entityA has the lower index.
#include "engine/ecs/Entity.h"

namespace physics {

struct PhysicsEvent {
  ecs::Entity entityA;
  ecs::Entity entityB;

  friend bool operator==(const PhysicsEvent&, const PhysicsEvent&) = default;
};

}  // namespace physics
