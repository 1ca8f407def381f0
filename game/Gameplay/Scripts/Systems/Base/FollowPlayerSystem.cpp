/*
 * Walks the followers once per update and copies the followed entity's position onto each, finding
 * it through a read-only transform lookup. Followers left without a target are recorded for
 * destruction in a buffer created at the first one found.
 */
#include "Gameplay/Scripts/Systems/Base/FollowPlayerSystem.h"

#include <optional>

#include "Gameplay/Scripts/Components/Aspects/PlayerAspect.h"
#include "Gameplay/Scripts/Tags/FollowPlayerTag.h"
#include "engine/ecs/CommandBufferSystem.h"
#include "engine/ecs/ComponentLookup.h"
#include "engine/ecs/Query.h"

void FollowPlayerSystem::OnCreate() {
  RequireForUpdate<FollowPlayerTag, PlayerProperties>();
  UpdateInGroup<ecs::FixedStepGroup>(ecs::Order::AfterPhysics);
}

void FollowPlayerSystem::OnUpdate() {
  const ecs::Entity player = PlayerAspect::Find(World()).Entity;
  const ecs::ComponentLookup<const ecs::LocalTransform> transforms(World());
  auto& endOfFrame = World().GetExistingSystem<ecs::EndSimulationCommandBufferSystem>();
  std::optional<ecs::CommandBuffer> orphans;
  World().Query<FollowPlayerTag, ecs::LocalTransform>().ForEach(
      [&](ecs::Entity follower, FollowPlayerTag& tag, ecs::LocalTransform& transform) {
        // The player is written into the tag, so a null is resolved once and the follower stays
        // bound to that entity.
        if (tag.followEntity.IsNull()) tag.followEntity = player;
        const ecs::LocalTransform* followed = transforms.TryGet(tag.followEntity);
        if (followed == nullptr) {
          if (!orphans) orphans = endOfFrame.CreateCommandBuffer();
          orphans->DestroyEntity(follower);
          return;
        }
        transform.position = followed->position;
      });
}
