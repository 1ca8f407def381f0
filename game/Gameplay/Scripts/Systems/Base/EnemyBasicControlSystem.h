#pragma once
// The basic enemies, on each fixed step before the physics step: EnemyBasicRunJob moves, shoots,
// kills and brings back every enemy in parallel, then EnemyHit lets the enemies that touched the
// player in the previous physics step hurt it. Kills and counted orbs of the update reach the
// game-control counters as additions when the end-simulation buffer plays back.
#include <optional>

#include "Gameplay/Scripts/Components/AnimationFBFProperties.h"
#include "Gameplay/Scripts/Components/EnemyBasicProperties.h"
#include "Gameplay/Scripts/Components/PlayerProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "Gameplay/Scripts/Tags/EnemyBuffTag.h"
#include "engine/ecs/ComponentLookup.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transform.h"
#include "engine/physics/PhysicsMass.h"
#include "engine/physics/PhysicsStepSystem.h"
#include "engine/physics/PhysicsVelocity.h"

class EnemyBasicControlSystem final : public ecs::System {
 public:
  void OnCreate() override;
  void OnUpdate() override;

  std::optional<ecs::ComponentLookup<EnemyBasicProperties>> enemys;
  std::optional<ecs::ComponentLookup<PlayerProperties>> players;
  std::optional<ecs::ComponentLookup<UnitProperties>> units;

 private:
  using EnemyQuery = ecs::Query<ecs::LocalTransform, physics::PhysicsVelocity, physics::PhysicsMass,
                                AnimationFBFProperties, UnitProperties, EnemyBasicProperties, EnemyBuffTag>;

  std::optional<EnemyQuery> _enemies;
  const physics::PhysicsStepSystem* _physics = nullptr;  // checked at creation
};
