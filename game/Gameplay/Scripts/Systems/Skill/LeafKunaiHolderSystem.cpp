/*
 * Turns the kunai holder toward the player's heading and throws a fan of kunai whenever its
 * countdown has run out. OnUpdate turns the holder before it looks at the countdown, so the holder
 * keeps turning between throws and a fan leaves along this frame's rotation. ThrowFan only records
 * the new entities into a command buffer, and the countdown lives in the holder's component, not
 * in the system.
 */
#include "Gameplay/Scripts/Systems/Skill/LeafKunaiHolderSystem.h"

#include <cmath>
#include <vector>

#include "Gameplay/Scripts/Components/Aspects/LeafKunaiHolderAspect.h"
#include "Gameplay/Scripts/Components/Aspects/PlayerAspect.h"
#include "Gameplay/Scripts/Components/LeafKunaiProperties.h"
#include "Gameplay/Scripts/Interface/RunFeedback.h"
#include "Gameplay/Scripts/Others/QLMCaculate.h"
#include "engine/ecs/CommandBufferSystem.h"

namespace {

void ThrowFan(const LeafKunaiHolderAspect& holder, float playerDamage, ecs::CommandBuffer& ecb) {
  const LeafKunaiHolderProperties& properties = *holder.properties;
  const std::vector<quaternion> rotations =
      QLMCaculate::GetDirectionShoot(holder.transform->rotation, LeafKunaiHolderSystem::FAN_WIDTH, properties.projectile);
  for (const quaternion& rotation : rotations) {
    const ecs::Entity kunai = ecb.Instantiate(properties.leafPrefab);
    ecb.SetComponent(kunai, ecs::LocalTransform{holder.transform->position, rotation, 1.0f});
    LeafKunaiProperties flight;
    flight.damage = properties.damage * playerDamage;
    flight.lifeTime = LeafKunaiHolderSystem::LIFE_TIME;
    flight.speed = LeafKunaiHolderSystem::SPEED;
    flight.addHit = static_cast<float>(properties.addHit);
    // The up axis turned by the kunai's angle about Z, so it flies the way it points: at 90
    // degrees, (0, 1, 0) becomes (-1, 0, 0).
    flight.direction = math::SafeNormalize(
        QLMCaculate::ApplyRotationToVector(float3(0.0f, 1.0f, 0.0f), QLMCaculate::ZAngle(rotation)));
    ecb.SetComponent(kunai, flight);
  }
}

}  // namespace

void LeafKunaiHolderSystem::OnCreate() {
  RequireForUpdate<LeafKunaiHolderProperties>();
  SetEnabled(false);
}

void LeafKunaiHolderSystem::OnUpdate() {
  ecs::World& world = World();
  LeafKunaiHolderAspect holder = LeafKunaiHolderAspect::Find(world);
  const PlayerAspect player = PlayerAspect::Find(world);
  const float dt = DeltaTime();
  const float2 heading = math::SafeNormalize(player.input != nullptr ? player.input->Value : float2(0.0f));
  // Angle zero is up, hence the swapped arguments and the minus sign: a heading of (1, 0) gives
  // atan2(-1, 0), which is -90 degrees.
  if (heading != float2(0.0f)) holder.Rotate(dt, math::RotateZ(std::atan2(-heading.x, heading.y)));

  LeafKunaiHolderProperties& properties = *holder.properties;
  if (properties.countTime > 0.0f) {
    properties.countTime -= dt;
    return;
  }
  RunFeedback::PlayKunaiSound();
  ecs::CommandBuffer ecb = world.GetExistingSystem<ecs::BeginSimulationCommandBufferSystem>().CreateCommandBuffer();
  ThrowFan(holder, player.player->damage, ecb);
  // Set, not added, so time overshot below zero is dropped and does not shorten the next wait.
  properties.countTime = FAN_PERIOD;
}
