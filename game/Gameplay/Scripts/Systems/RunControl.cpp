/*
 * Answers the screens' questions by looking up systems and the counter entity in the given world
 * on each call. Nothing is cached here, so a world without them gives null or 0.
 */
#include "Gameplay/Scripts/Systems/RunControl.h"

#include "Gameplay/Scripts/Components/CountEnemyDead.h"
#include "Gameplay/Scripts/Components/GameControlProperties.h"
#include "Gameplay/Scripts/Systems/Base/GameControlSystem.h"
#include "Gameplay/Scripts/Systems/Base/ItemAndExpSystem.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/World.h"

RunControl* RunControl::Find(ecs::World& world) { return world.TryGetExistingSystem<GameControlSystem>(); }

core::Action<float>* RunControl::OrbExperience(ecs::World& world) {
  ItemAndExpSystem* items = world.TryGetExistingSystem<ItemAndExpSystem>();
  return items != nullptr ? &items->OnTakeExp : nullptr;
}

// Singleton is reached only when exactly one entity carries both components; none or several read
// as 0 kills.
int32_t RunControl::Kills(ecs::World& world) {
  const auto counter = world.Query<CountEnemyDead, GameControlProperties>();
  return counter.Count() == 1 ? counter.Singleton<CountEnemyDead>().enemyDead : 0;
}
