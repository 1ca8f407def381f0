#include "Gameplay/Scripts/Systems/Skill/CornRocketSystem.h"

#include "Gameplay/Scripts/Components/Aspects/CornRocketAspect.h"
#include "Gameplay/Scripts/Systems/Skill/Blast.h"
#include "engine/ecs/CommandBufferSystem.h"

void CornRocketSystem::OnCreate() {
  RequireForUpdate<CornRocketProperties>();
  SetEnabled(false);
  _rockets.emplace(World());
}

void CornRocketSystem::OnUpdate() {
  ecs::World& world = World();
  ecs::CommandBuffer ecb = world.GetExistingSystem<ecs::EndSimulationCommandBufferSystem>().CreateCommandBuffer();
  Blast blast = Blast::Of(world);
  const float dt = DeltaTime();
  _rockets->ForEach([&](ecs::Entity e, ecs::LocalTransform& transform, CornRocketProperties& properties) {
    CornRocketAspect rocket{e, &transform, &properties};
    rocket.Move(dt);
    if (rocket.DistanceToTarget() > BURST_DISTANCE) return;
    blast.Explode(transform.position, properties.explosionRange, properties.damage, properties.explosionEffect, ecb);
    ecb.DestroyEntity(e);
  });
}
