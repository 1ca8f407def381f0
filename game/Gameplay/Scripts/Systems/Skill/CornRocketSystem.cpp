#include "Gameplay/Scripts/Systems/Skill/CornRocketSystem.h"

#include "Gameplay/Scripts/Components/Aspects/CornRocketAspect.h"
#include "Gameplay/Scripts/Systems/Skill/Blast.h"
#include "engine/ecs/CommandBufferSystem.h"
#include "engine/physics/RequirePhysicsStep.h"

void CornRocketSystem::OnCreate() {
  _physics = &physics::RequirePhysicsStep(*this);
  RequireForUpdate<CornRocketProperties>();
  SetEnabled(false);
  _rockets.emplace(World());
}

void CornRocketSystem::OnUpdate() {
  ecs::World& world = World();
  ecs::CommandBuffer ecb = world.GetExistingSystem<ecs::EndSimulationCommandBufferSystem>().CreateCommandBuffer();
  Blast blast = Blast::Of(world, _physics->Simulation());
  const float dt = DeltaTime();
  _rockets->ForEach([&](ecs::Entity e, ecs::LocalTransform& transform, CornRocketProperties& properties) {
    CornRocketAspect rocket{e, &transform, &properties};
    rocket.Move(dt);
    if (rocket.DistanceToTarget() > BURST_DISTANCE) return;
    blast.Explode(transform.position, properties.explosionRange, properties.damage, properties.explosionEffect, ecb);
    ecb.DestroyEntity(e);
  });
}
