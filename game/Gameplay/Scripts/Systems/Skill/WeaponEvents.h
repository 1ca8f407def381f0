#pragma once
// The trigger events of the last physics step that ran, as the weapons' hit jobs outside the
// fixed-step group read them; none in a world without physics.
#include <vector>

#include "engine/ecs/World.h"
#include "engine/physics/PhysicsEvent.h"
#include "engine/physics/PhysicsStepSystem.h"

struct WeaponEvents {
  static const std::vector<physics::PhysicsEvent>& LastTriggerEvents(ecs::World& world) {
    static const std::vector<physics::PhysicsEvent> NONE;
    const auto* physicsStep = world.TryGetExistingSystem<physics::PhysicsStepSystem>();
    return physicsStep != nullptr ? physicsStep->TriggerEvents() : NONE;
  }
};
