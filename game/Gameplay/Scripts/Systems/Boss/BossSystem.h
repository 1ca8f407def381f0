#pragma once
// The frame every boss kind shares, once per fixed step before the physics step, on the main
// thread, while a boss of the kind and the player exist:
//   alive: one-time set-up, the boss's own damage window, then the kind's action toward the player;
//   dying: on the first dying step the boss stops, loses its collider and plays "Dead"; its speed
//          is reused as a 1 s death timer;
//   then: destroyed, recorded once even when a frame runs several steps;
// and on every step the contact hit over the last physics step's collision events.
// Creations and changes of other entities go through an end-simulation buffer.
#include <optional>

#include "Gameplay/Scripts/Components/Aspects/PlayerAspect.h"
#include "Gameplay/Scripts/Components/PlayerProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "Gameplay/Scripts/Systems/Boss/BossHit.h"
#include "engine/ecs/CommandBufferSystem.h"
#include "engine/ecs/ComponentLookup.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/System.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsStepSystem.h"
#include "engine/physics/RequirePhysicsStep.h"

template <class TAspect>
class BossSystem : public ecs::System {
 public:
  using Properties = typename TAspect::Properties;

  static constexpr float DEATH_TIME = 1.0f;  // seconds of "Dead" before the boss goes

  void OnCreate() override {
    _physics = &physics::RequirePhysicsStep(*this);
    UpdateInGroup<ecs::FixedStepGroup>(ecs::Order::BeforePhysics);
    RequireForUpdate<Properties, PlayerProperties>();
    _bosses.emplace(World());
  }

  void OnUpdate() override {
    ecs::World& world = World();
    ecs::CommandBuffer ecb = world.GetExistingSystem<ecs::EndSimulationCommandBufferSystem>().CreateCommandBuffer();
    TAspect boss(world, _bosses->SingletonEntity());
    const PlayerAspect player = PlayerAspect::Find(world);
    const float deltaTime = DeltaTime();

    if (!boss.Unit().IsDead()) {
      Initialise(boss, ecb);
      boss.Unit().ResetContinuousDamage(deltaTime);
      const float3 direction = math::SafeNormalize(player.Position() - boss.Position());
      boss.Action(direction, deltaTime, ecb);
    } else if (boss.movementSpeed() > 0.0f) {
      if (boss.BossProperties().isInit) StartDying(boss, ecb);
      boss.movementSpeed(boss.movementSpeed() - deltaTime);
    } else if (_destroyRecorded != boss.Entity) {
      _destroyRecorded = boss.Entity;
      ecb.DestroyEntity(boss.Entity);
      OnDestroyRecorded(boss, ecb);
    }

    enemys.emplace(world);
    players.emplace(world);
    units.emplace(world);
    BossHit<Properties>{*enemys, *players, *units}.Execute(_physics->CollisionEvents());
  }

  std::optional<ecs::ComponentLookup<Properties>> enemys;
  std::optional<ecs::ComponentLookup<PlayerProperties>> players;
  std::optional<ecs::ComponentLookup<UnitProperties>> units;

 protected:
  // The kind's one-time set-up, on every living step (it does nothing once done).
  virtual void Initialise(TAspect& boss, ecs::CommandBuffer& ecb) = 0;
  // What else goes with the boss.
  virtual void OnDestroyRecorded(TAspect&, ecs::CommandBuffer&) {}

 private:
  void StartDying(TAspect& boss, ecs::CommandBuffer& ecb) {
    boss.BossProperties().isInit = false;
    ecb.RemoveComponent<physics::PhysicsCollider>(boss.Entity);
    boss.movementSpeed(DEATH_TIME);
    boss.Stop();
    boss.Animation().ChangeAnimation("Dead");
  }

  const physics::PhysicsStepSystem* _physics = nullptr;  // checked at creation
  std::optional<ecs::Query<Properties>> _bosses;
  ecs::Entity _destroyRecorded;  // recorded and not yet played back
};
