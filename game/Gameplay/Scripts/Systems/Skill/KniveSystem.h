#pragma once
// The blades, on each fixed step after the physics step while a holder and a blade exist:
// KniveJob eases every blade in parallel, then KniveHit lets the blades that are out cut the
// enemies they touched in this step.
#include <optional>

#include "Gameplay/Scripts/Components/KniveProperties.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transform.h"
#include "engine/physics/PhysicsStepSystem.h"

class KniveSystem final : public ecs::System {
 public:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  std::optional<ecs::Query<ecs::LocalTransform, KniveProperties>> _knives;
  const physics::PhysicsStepSystem* _physics = nullptr;  // checked at creation
};
