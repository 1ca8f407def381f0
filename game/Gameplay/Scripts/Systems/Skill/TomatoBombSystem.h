#pragma once
// The tomatoes, once per frame while one exists: TomatoBombJob flies them in parallel, then
// TomatoBombHit bursts those that touched an enemy in the last physics step. Created switched
// off: the first tomato pick switches it on.
#include <optional>

#include "Gameplay/Scripts/Components/TomatoBombProperties.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transform.h"
#include "engine/physics/PhysicsStepSystem.h"

class TomatoBombSystem final : public ecs::System {
 public:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  std::optional<ecs::Query<ecs::LocalTransform, TomatoBombProperties>> _tomatos;
  const physics::PhysicsStepSystem* _physics = nullptr;  // checked at creation
};
