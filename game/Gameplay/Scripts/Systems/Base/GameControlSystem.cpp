/*
 * Drives the run as a small state machine over one clock: each update of a live run reports
 * health, settles a loss, hands out due orbs and items, then takes one path, a boss phase or a
 * normal step. The flag isEndGame and three flags per boss hold the state between updates and
 * decide the path. Entities are created and destroyed through begin-simulation command buffers, so
 * a later step of the same update can't find new ones in a query yet. Clock, timer and enemy
 * health are written directly.
 */
#include "Gameplay/Scripts/Systems/Base/GameControlSystem.h"

#include "Gameplay/Scripts/Components/PlayerProperties.h"
#include "Gameplay/Scripts/Components/Aspects/PlayerAspect.h"
#include "Gameplay/Scripts/Systems/Base/SpawnPoint.h"
#include "Gameplay/Scripts/Tags/EXPTag.h"
#include "Gameplay/Scripts/Tags/HealTag.h"
#include "Gameplay/Scripts/Tags/ItemTag.h"
#include "Gameplay/Scripts/Tags/MagnetTag.h"
#include "Gameplay/Scripts/Tags/ScaleTag.h"
#include "engine/ecs/CommandBufferSystem.h"
#include "engine/ecs/Transform.h"

void GameControlSystem::OnCreate() {
  RequireForUpdate<GameControlProperties, PlayerProperties>();
  ecs::World& world = World();
  m_Group.emplace(world);
  boss1.emplace(world);
  boss2.emplace(world);
  _basicEnemies.emplace(world);
  _borders.emplace(world);
}

ecs::CommandBuffer GameControlSystem::NewCommandBuffer() {
  return World().GetExistingSystem<ecs::BeginSimulationCommandBufferSystem>().CreateCommandBuffer();
}

void GameControlSystem::OnUpdate() {
  ecs::World& world = World();
  GameControlAspect gameControl = GameControlAspect::Find(world);
  const PlayerAspect player = PlayerAspect::Find(world);
  ecs::CommandBuffer ecb = NewCommandBuffer();
  const auto& waves = world.GetComponent<WaveDataHolder>(gameControl.Entity);
  const auto& templates = world.GetComponent<DataHolder>(gameControl.Entity);

  if (isEndGame) return;
  playerHealth(player.unit->health / player.unit->maxHealth, player.Position());
  if (player.unit->IsDead()) {
    isEndGame = true;
    loseGame();
    return;
  }
  if (!isSpawnExp) {
    isSpawnExp = true;
    SpawnExp();
  }
  // The next drop is due at itemSpawn * 60 + 60 seconds: 60 with none dropped, 120 after the
  // first. One drop is made per update, so an overdue second one waits for the next.
  if (gameControl.countGameTime() >= static_cast<float>(itemSpawn * ITEM_PERIOD + ITEM_PERIOD)) {
    ++itemSpawn;
    SpawnItem();
  }

  const float clock = gameControl.countGameTime();
  if (clock >= BOSS1_WARNING_TIME && !isBoss1Complete) {
    // The slot holds references to this boss's flags, so BossPhase changes the system's own fields
    // even through a const slot.
    BossPhase(BossSlot<Boss1Tag>{BOSS1_ARRIVAL_TIME, isActiveBoss1, isSpawnBoss1, isBoss1Complete,
                                 gameControl.properties->boss1, *boss1, false},
              gameControl, player.Position(), ecb);
  } else if (clock >= BOSS2_WARNING_TIME && !isBoss2Complete) {
    BossPhase(BossSlot<Boss2Tag>{BOSS2_ARRIVAL_TIME, isActiveBoss2, isSpawnBoss2, isBoss2Complete,
                                 gameControl.properties->boss2, *boss2, true},
              gameControl, player.Position(), ecb);
  } else {
    NormalStep(gameControl, waves, templates, ecb);
  }
}

void GameControlSystem::AdvanceClock(GameControlAspect& gameControl) {
  gameControl.countGameTime() += DeltaTime();
  gameData(static_cast<int32_t>(gameControl.countGameTime()), gameControl.countEnemyDead->enemyDead);
}

void GameControlSystem::NormalStep(GameControlAspect& gameControl, const WaveDataHolder& waves,
                                   const DataHolder& templates, ecs::CommandBuffer& ecb) {
  AdvanceClock(gameControl);
  float& timerSmall = gameControl.properties->timerSmall;
  // The burst comes on the update after the timer has run down: from 0.25 with steps of 0.125, two
  // updates bring it to 0 and the third spawns.
  if (timerSmall > 0.0f) {
    timerSmall -= DeltaTime();
    return;
  }
  SpawnWithWave(gameControl, waves, templates, ecb, static_cast<int32_t>(m_Group->Count()));
  // Without a row the timer stays at or below zero, so the row is looked up again on the next
  // normal step.
  if (const WayData* row = waves.RowAt(gameControl.countGameTime())) timerSmall = row->spawnFrequency;
}

template <class TBossTag>
void GameControlSystem::BossPhase(const BossSlot<TBossTag>& slot, GameControlAspect& gameControl, float3 playerPos,
                                  ecs::CommandBuffer& ecb) {
  if (!slot.isActive) {
    slot.isActive = true;
    // Taken once at the warning: border and boss keep to where the player stood then, however far
    // it moves during the countdown.
    bossPos = playerPos + float3(0.0f, BOSS_OFFSET_Y, 0.0f);
    const ecs::Entity border = ecb.Instantiate(gameControl.properties->border);
    ecb.SetComponent(border, ecs::LocalTransform::FromPosition(playerPos));
    ecb.AddComponent(border, BossBorderTag{});
    return;
  }
  if (gameControl.countGameTime() < slot.arrivalTime) {
    AdvanceClock(gameControl);
    return;
  }
  // This update must end once the creation is recorded: the boss isn't in the world yet, and the
  // empty query further down would count as its defeat.
  if (!slot.isSpawn) {
    slot.isSpawn = true;
    const ecs::Entity boss = ecb.Instantiate(slot.bossTemplate);
    ecb.SetComponent(boss, ecs::LocalTransform::FromPosition(bossPos));
    ecb.AddComponent(boss, TBossTag{});
    KillBasicEnemies();
    return;
  }
  if (slot.query.IsEmpty()) {
    slot.isComplete = true;
    getCoin(BOSS_REWARD);
    for (const ecs::Entity border : _borders->ToEntities()) ecb.DestroyEntity(border);
    if (slot.winsRun) {
      isEndGame = true;
      winGame();
    }
  }
}

void GameControlSystem::KillBasicEnemies() {
  // Enemies already dying keep their own health; only the living are struck down.
  _basicEnemies->ForEach([](UnitProperties& unit, EnemyBasicProperties&) {
    if (!unit.IsDead()) unit.health = 0.0f;
  });
}

void GameControlSystem::SpawnWithWave(GameControlAspect& gameControl, const WaveDataHolder& waves,
                                      const DataHolder& templates, ecs::CommandBuffer& ecb, int32_t enemyCount) {
  const WayData* row = waves.RowAt(gameControl.countGameTime());
  if (row == nullptr) return;
  for (const EnemyInWayData& entry : row->enemies) {
    // Clamped at zero because the loop stops on equality and would run past a negative room. With
    // 990 alive, an entry of 6 fits and makes 996; the next, of 8, has room for 4 and ends the
    // burst after them.
    const int32_t room = enemyCount < ENEMY_LIMIT ? ENEMY_LIMIT - enemyCount : 0;
    const ecs::Entity enemyTemplate = templates.EnemyTemplate(static_cast<int32_t>(entry.enemyIndex));
    for (int32_t j = 0; j < entry.quantity; ++j) {
      if (j == room) return;
      // An entry with a null template spawns nothing, yet its quantity still uses up room.
      if (!enemyTemplate.IsNull()) gameControl.SpawnEnemy(ecb, enemyTemplate);
    }
    // Reached only when the entry fitted, so the count stays within the limit.
    enemyCount += entry.quantity;
  }
}

void GameControlSystem::SpawnExp() {
  GameControlAspect gameControl = GameControlAspect::Find(World());
  const ecs::Entity orbTemplate = gameControl.properties->expEntity;
  // Without a template no orb appears, so none may be counted.
  if (orbTemplate.IsNull()) return;
  ecs::CommandBuffer ecb = NewCommandBuffer();
  for (int i = 0; i < STARTING_ORBS; ++i) {
    const ecs::Entity orb = ecb.Instantiate(orbTemplate);
    ecb.SetComponent(
        orb, ecs::LocalTransform::FromPosition(SpawnPoint(gameControl.transform->position, STARTING_ORB_DISTANCE)));
    ecb.AddComponent(orb, EXPTag{STARTING_ORB_EXP});
  }
  // Counted as soon as they are recorded; collecting an orb takes one off again.
  gameControl.countExpInMap->expCount += STARTING_ORBS;
}

void GameControlSystem::SpawnItem() {
  const GameControlAspect gameControl = GameControlAspect::Find(World());
  ecs::CommandBuffer ecb = NewCommandBuffer();
  const auto drop = [&](ecs::Entity itemTemplate, auto kindTag) {
    const ecs::Entity item = ecb.Instantiate(itemTemplate);
    ecs::LocalTransform transform = ecs::LocalTransform::FromPosition(
        SpawnPoint(gameControl.transform->position, ITEM_SPAWN_MIN_DISTANCE, ITEM_SPAWN_MAX_DISTANCE));
    transform.scale = 0.0f;
    ecb.SetComponent(item, transform);
    ecb.AddComponent(item, ItemTag{});
    ecb.AddComponent(item, kindTag);
    ecb.AddComponent(item, ScaleTag{});
  };
  drop(gameControl.properties->Magnet, MagnetTag{});
  drop(gameControl.properties->Heal, HealTag{});
}

// Health has to be restored before the run resumes, as a dead player would end it again on the
// next update. Clock and boss flags are kept, so a boss fight goes on where it stood.
void GameControlSystem::Revive() {
  UnitProperties& unit = *PlayerAspect::Find(World()).unit;
  unit.health = unit.maxHealth;
  isEndGame = false;
}
