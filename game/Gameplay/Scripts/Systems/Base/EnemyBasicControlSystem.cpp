/*
 * Feeds one EnemyBasicRunJob per fixed step and turns its results into counter changes. OnUpdate
 * copies the player's position, the settings and the current counts into the job, runs it over the
 * enemy query, and then lets HandOutOrbSlots settle the dropped orbs. Only after that are the
 * gains known and recorded, and contact damage comes last.
 */
#include "Gameplay/Scripts/Systems/Base/EnemyBasicControlSystem.h"

#include "Gameplay/Scripts/Components/Aspects/GameControlAspect.h"
#include "Gameplay/Scripts/Components/Aspects/PlayerAspect.h"
#include "Gameplay/Scripts/Systems/Base/EnemyBasicRunJob.h"
#include "Gameplay/Scripts/Systems/Base/EnemyHit.h"
#include "engine/ecs/CommandBufferSystem.h"
#include "engine/ecs/ParallelForEach.h"
#include "engine/physics/RequirePhysicsStep.h"

void EnemyBasicControlSystem::OnCreate() {
  _physics = &physics::RequirePhysicsStep(*this);
  UpdateInGroup<ecs::FixedStepGroup>(ecs::Order::BeforePhysics);
  RequireForUpdate<PlayerProperties, GameControlProperties>();
  ecs::World& world = World();
  // The lookups and the query need the world, so they are made here; OnUpdate dereferences them
  // without a check.
  enemys.emplace(world);
  players.emplace(world);
  units.emplace(world);
  _enemies.emplace(world);
}

void EnemyBasicControlSystem::OnUpdate() {
  ecs::World& world = World();
  const GameControlAspect gameControl = GameControlAspect::Find(world);
  const PlayerAspect player = PlayerAspect::Find(world);
  ecs::CommandBuffer ecbBOS = world.GetExistingSystem<ecs::BeginSimulationCommandBufferSystem>().CreateCommandBuffer();
  ecs::CommandBuffer ecbEOS = world.GetExistingSystem<ecs::EndSimulationCommandBufferSystem>().CreateCommandBuffer();

  // The starting counts are kept so that only the gain is recorded: 40 before and 43 after adds 3.
  const int32_t killsBefore = gameControl.countEnemyDead->enemyDead;
  const int32_t orbsBefore = gameControl.countExpInMap->expCount;
  EnemyBasicRunJob run;
  run.deltaTime = DeltaTime();
  run.relocateDistance = EnemyBasicRunJob::RELOCATE_DISTANCE * gameControl.properties->crowdSpread;
  run.playerPos = player.Position();
  run.ecbBOS = ecbBOS.AsParallelWriter();
  run.ecbEOS = ecbEOS.AsParallelWriter();
  run.expEntity = gameControl.properties->expEntity;
  run.gameControlEntity = gameControl.Entity;
  run.enemyDead.store(killsBefore);
  // This has to start from the stored count, not 0, because HandOutOrbSlots compares it with the
  // orb limit.
  run.expInMap = orbsBefore;
  ecs::ParallelForEach(*_enemies, [&run](ecs::Entity e, int sortKey, ecs::LocalTransform& transform,
                                         physics::PhysicsVelocity& velocity, physics::PhysicsMass& mass,
                                         AnimationFBFProperties& animation, UnitProperties& unit,
                                         EnemyBasicProperties& enemy, EnemyBuffTag& buff) {
    run.Execute(sortKey, EnemyBasicAspect{e, &transform, &velocity, &mass, &animation, &unit, &enemy, &buff});
  }, EnemyBasicRunJob::GRAIN);
  // The drop list is complete only once the loop has returned, and expInMap is not raised until
  // this call, so it stays between the loop and the orb difference below.
  run.HandOutOrbSlots();

  // Additions, not stored values: other systems change the same counters meanwhile.
  if (const int32_t kills = run.enemyDead.load() - killsBefore; kills != 0) {
    ecbEOS.AddToCounter(run.gameControlEntity, &CountEnemyDead::enemyDead, kills);
  }
  if (const int32_t orbs = run.expInMap - orbsBefore; orbs != 0) {
    ecbEOS.AddToCounter(run.gameControlEntity, &CountExpInMap::expCount, orbs);
  }

  // This starts after the job has finished, so the lookups are not read while executions write
  // enemy components.
  const EnemyHit hit{*enemys, *players, *units};
  hit.Execute(_physics->CollisionEvents());
}
