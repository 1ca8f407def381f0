#pragma once
// The force field, once per frame while it exists: ForceFieldHit hurts every enemy it touched in
// the last physics step, once per that enemy's damage window. Created switched off: the first
// force-field pick switches it on.
#include "engine/ecs/System.h"
#include "engine/physics/PhysicsStepSystem.h"

class ForceFieldSystem final : public ecs::System {
 public:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  const physics::PhysicsStepSystem* _physics = nullptr;  // checked at creation
};
