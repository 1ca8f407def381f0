#pragma once
// The boomerangs, once per frame while one exists: the player's position is read, then
// BananaBoomerangJob flies them in parallel and BananaBoomerangHit lets them cut what they
// touched in the last physics step. Created switched off: the first banana pick switches it on.
#include <optional>

#include "Gameplay/Scripts/Components/BananaBoomerangProperties.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transform.h"
#include "engine/physics/PhysicsStepSystem.h"

class BananaBoomerangSystem final : public ecs::System {
 public:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  std::optional<ecs::Query<ecs::LocalTransform, BananaBoomerangProperties>> _boomerangs;
  const physics::PhysicsStepSystem* _physics = nullptr;  // checked at creation
};
