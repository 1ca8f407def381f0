/*
 * Bundles pointers to the single player's live components, so writes through the result change the
 * player itself, not a copy.
 */
#include "Gameplay/Scripts/Systems/Base/RunPlayer.h"

#include "engine/ecs/Query.h"

RunPlayer RunPlayer::Find(ecs::World& world) {
  const ecs::Entity e = world.Query<PlayerProperties, UnitProperties, ecs::LocalTransform>().SingletonEntity();
  return RunPlayer{e, &world.GetComponent<PlayerProperties>(e), &world.GetComponent<UnitProperties>(e),
                   &world.GetComponent<ecs::LocalTransform>(e)};
}
