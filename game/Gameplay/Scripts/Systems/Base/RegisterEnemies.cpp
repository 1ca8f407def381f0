// Basic enemies and their shots.
//   Files    Authoring/Enemy/EnemyBasicAuthoring, Authoring/Enemy/EnemyStraightBullet,
//            Systems/Base/EnemyBasic*, EnemyHit, EnemyStraightBullet*, PlayerContact, SpawnPoint
//   Systems  EnemyBasicControlSystem    fixed step, before physics  writes the begin- and
//                                                                   end-simulation buffers
//            EnemyStraightBulletSystem  simulation group            writes the end-simulation buffer
//   Tests    tests/game/Enemies
#include "Gameplay/Scripts/Systems/Base/RegisterEnemies.h"

#include "Gameplay/Scripts/Authoring/Enemy/EnemyBasicAuthoring.h"
#include "Gameplay/Scripts/Authoring/Enemy/EnemyStraightBullet.h"
#include "Gameplay/Scripts/Systems/Base/EnemyBasicControlSystem.h"
#include "Gameplay/Scripts/Systems/Base/EnemyStraightBulletSystem.h"
#include "engine/ecs/Baker.h"
#include "engine/ecs/SystemRegistry.h"

void RegisterEnemies() {
  ecs::SystemRegistry& systems = ecs::SystemRegistry::Instance();
  systems.Add<EnemyBasicControlSystem>();
  systems.Add<EnemyStraightBulletSystem>();
  ecs::BakerRegistry& bakers = ecs::BakerRegistry::Instance();
  bakers.Add<EnemyBasicBaker>("EnemyBasicAuthoring");
  bakers.Add<EnemyStraightBulletBaker>("EnemyStraightBullet");
}
