/*
 * Locates the game-control entity and places basic enemies around it. SpawnEnemy only records into
 * the command buffer, so the new enemy and its components appear when that buffer plays back.
 */
#include "Gameplay/Scripts/Components/Aspects/GameControlAspect.h"

#include <algorithm>

#include "Gameplay/Scripts/Systems/Base/SpawnPoint.h"
#include "Gameplay/Scripts/Tags/EnemyBuffTag.h"
#include "engine/ecs/Query.h"
#include "engine/settings/SharedSettings.h"

GameControlAspect GameControlAspect::Find(ecs::World& world) {
  const ecs::Entity e =
      world.Query<GameControlProperties, CountEnemyDead, CountExpInMap, ecs::LocalTransform>().SingletonEntity();
  return GameControlAspect{e, &world.GetComponent<ecs::LocalTransform>(e),
                           &world.GetComponent<GameControlProperties>(e), &world.GetComponent<CountEnemyDead>(e),
                           &world.GetComponent<CountExpInMap>(e)};
}

void GameControlAspect::SpawnEnemy(ecs::CommandBuffer& ecb, ecs::Entity enemyTemplate) const {
  const ecs::Entity enemy = ecb.Instantiate(enemyTemplate);
  const float spread = properties->crowdSpread;
  // Both bounds scale together: a crowdSpread of 2 moves the ring to 40 to 50 units.
  const float3 at = SpawnPoint(transform->position, ENEMY_SPAWN_MIN_DISTANCE * spread, ENEMY_SPAWN_MAX_DISTANCE * spread);
  ecb.SetComponent(enemy, ecs::LocalTransform::FromPosition(at));
  ecb.SetComponent(enemy, EnemyBuffTag{StoredChapter()});
}

int32_t StoredChapter() {
  // A damaged or edited store must not multiply enemy health without bound.
  return std::clamp(settings::Shared().GetInt("Chapter", 0), 0, EnemyBuffTag::MAX_CHAPTER);
}
