/*
 * Advances the owned simulation by this system's delta time on each update.
 */
#include "engine/physics/PhysicsStepSystem.h"

namespace physics {

void PhysicsStepSystem::OnCreate() { UpdateInGroup<ecs::FixedStepGroup>(ecs::Order::Physics); }

void PhysicsStepSystem::OnUpdate() { _simulation.Step(World(), DeltaTime()); }

}  // namespace physics
