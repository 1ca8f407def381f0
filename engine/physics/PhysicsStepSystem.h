#pragma once
// The physics step of the fixed-step group. Systems before it see the previous step's events,
// systems after it this step's, and systems outside the group the last step that ran:
//   const auto& hits = World().GetExistingSystem<physics::PhysicsStepSystem>().TriggerEvents();
#include <vector>

#include "engine/ecs/System.h"
#include "engine/physics/PhysicsEvent.h"
#include "engine/physics/PhysicsWorld.h"

namespace physics {

class PhysicsStepSystem final : public ecs::System {
 public:
  void OnCreate() override;
  void OnUpdate() override;

  const std::vector<PhysicsEvent>& TriggerEvents() const { return _simulation.TriggerEvents(); }
  const std::vector<PhysicsEvent>& CollisionEvents() const { return _simulation.CollisionEvents(); }
  // For queries such as OverlapCircle.
  const PhysicsWorld& Simulation() const { return _simulation; }

 private:
  PhysicsWorld _simulation;
};

}  // namespace physics
