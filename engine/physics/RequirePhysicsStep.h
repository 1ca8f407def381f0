#pragma once
// For the OnCreate of a system that reads the physics step (its events or its bodies): the
// world's step, which must be created first. A world without one fails there, naming the system,
// rather than every update quietly hitting nothing.
#include "engine/ecs/System.h"
#include "engine/physics/PhysicsStepSystem.h"

namespace physics {

// Throws std::logic_error when the system's world has no physics step.
const PhysicsStepSystem& RequirePhysicsStep(const ecs::System& system);

}  // namespace physics
