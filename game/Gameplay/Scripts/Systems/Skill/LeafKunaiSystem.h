#pragma once
// The kunai, once per frame while one exists: LeafKunaiJob flies them in parallel, then
// LeafKunaiHit lets them pierce what they touched in the last physics step. Created switched
// off: the first kunai pick switches it on.
#include <optional>

#include "Gameplay/Scripts/Components/LeafKunaiProperties.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transform.h"
#include "engine/physics/PhysicsStepSystem.h"

class LeafKunaiSystem final : public ecs::System {
 public:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  std::optional<ecs::Query<ecs::LocalTransform, LeafKunaiProperties>> _leafs;
  const physics::PhysicsStepSystem* _physics = nullptr;  // checked at creation
};
