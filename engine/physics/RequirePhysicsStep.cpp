/*
 * Looks the step up in the asking system's own world and turns a null result into an exception, so
 * the reference it returns needs no check by the caller.
 */
#include "engine/physics/RequirePhysicsStep.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/core/TypeName.h"
#include "engine/ecs/World.h"

namespace physics {

const PhysicsStepSystem& RequirePhysicsStep(const ecs::System& system) {
  const ecs::World& world = system.World();
  const auto* step = world.TryGetExistingSystem<PhysicsStepSystem>();
  if (step == nullptr) {
    throw std::logic_error(core::TypeName(typeid(system)) + " needs the physics step: add " +
                           "physics::PhysicsStepSystem to world \"" + world.Name() + "\" before it");
  }
  return *step;
}

}  // namespace physics
