#include "Gameplay/Scripts/Systems/Base/EnemyStraightBulletSystem.h"

#include "Gameplay/Scripts/Systems/Base/EnemyStraightBulletHit.h"
#include "Gameplay/Scripts/Systems/Base/EnemyStraightBulletJob.h"
#include "engine/ecs/CommandBufferSystem.h"
#include "engine/ecs/ParallelForEach.h"
#include "engine/physics/RequirePhysicsStep.h"

void EnemyStraightBulletSystem::OnCreate() {
  _physics = &physics::RequirePhysicsStep(*this);
  RequireForUpdate<EnemyStraightBulletProperties>();
  ecs::World& world = World();
  enemybullet.emplace(world);
  player.emplace(world);
  units.emplace(world);
  _bullets.emplace(world);
}

void EnemyStraightBulletSystem::OnUpdate() {
  ecs::World& world = World();
  auto& endSimulation = world.GetExistingSystem<ecs::EndSimulationCommandBufferSystem>();

  const EnemyStraightBulletJob flight{DeltaTime(), endSimulation.CreateCommandBuffer().AsParallelWriter()};
  ecs::ParallelForEach(*_bullets, [&flight](ecs::Entity e, int sortKey, ecs::LocalTransform& transform,
                                            EnemyStraightBulletProperties& properties) {
    flight.Execute(sortKey, EnemyStraightBulletAspect{e, &transform, &properties});
  }, EnemyStraightBulletJob::GRAIN);

  EnemyStraightBulletHit hit{*enemybullet, *player, *units, endSimulation.CreateCommandBuffer()};
  hit.Execute(_physics->TriggerEvents());
}
