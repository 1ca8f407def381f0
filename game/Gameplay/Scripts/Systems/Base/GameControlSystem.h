#pragma once
// Run control: once per frame on the main thread it reports the player's health and the match
// clock, brings the starting orbs, the enemy bursts and the minute's items, runs the two boss
// phases, pays the boss reward and ends the run in a win or a loss.
//
// A boss slot goes warning (border placed, clock stands for that update) -> countdown (clock runs,
// no bursts) -> arrival (boss created, every basic enemy dies; clock stands) -> fight (clock
// frozen while the boss exists) -> fight end (reward; the second slot wins the run).
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "Gameplay/Scripts/Components/Aspects/GameControlAspect.h"
#include "Gameplay/Scripts/Components/DataHolder.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "Gameplay/Scripts/Components/WaveDataHolder.h"
#include "Gameplay/Scripts/Tags/Boss1Tag.h"
#include "Gameplay/Scripts/Tags/Boss2Tag.h"
#include "Gameplay/Scripts/Tags/BossBorderTag.h"
#include "Gameplay/Scripts/Components/EnemyBasicProperties.h"
#include "Gameplay/Scripts/Tags/EnemyTag.h"
#include "Gameplay/Scripts/Systems/RunControl.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/System.h"
#include "engine/math/Math.h"

// Its events, the coming boss's place and the second boss's end are RunControl's: what the screens see of it.
class GameControlSystem final : public ecs::System, public RunControl {
 public:
  static constexpr float BOSS1_WARNING_TIME = 356.0f;
  static constexpr float BOSS1_ARRIVAL_TIME = 360.0f;
  static constexpr float BOSS2_WARNING_TIME = 596.0f;
  static constexpr float BOSS2_ARRIVAL_TIME = RUN_LENGTH;
  static constexpr float BOSS_REWARD = 200.0f;
  static constexpr float BOSS_OFFSET_Y = 12.0f;  // the boss comes in above the player
  static constexpr int32_t ITEM_PERIOD = 60;     // seconds between item drops
  static constexpr int32_t ENEMY_LIMIT = 1000;
  static constexpr int STARTING_ORBS = 10;
  static constexpr float STARTING_ORB_DISTANCE = 3.0f;
  static constexpr float STARTING_ORB_EXP = 1.0f;
  static constexpr float ITEM_SPAWN_MIN_DISTANCE = 5.0f;
  static constexpr float ITEM_SPAWN_MAX_DISTANCE = 10.0f;

  void OnCreate() override;
  void OnUpdate() override;

  // After a rewarded revive: full health and the run goes on from where the loss stopped it.
  void Revive() override;

  // The skill choice's picks, on the main thread between frames (the run paused). A weapon pick
  // creates the weapon from its template at the first pick (and switches its systems on), else
  // raises its level by one and copies that level's row; a pick at the weapon's top level
  // changes nothing and shows nothing. Every other pick raises a stat of the player for the rest
  // of the run. Each shows the level-up effect; creations, transforms and blade records land at
  // the start of the next frame's simulation group, also while paused.
  void UpdateKinve() override;
  void UpdateTomato() override;
  void UpdateBanana() override;
  void UpdateLeaf() override;
  void UpdateForce() override;
  void UpdateCorn() override;
  // Also gives the knife blades the new damage.
  void UpdateDamage(float percentDamage) override;
  void UpdateArmor(float increaseArmor) override;
  void UpdateHealthRegen(float increaseHealthRegen) override;
  void UpdateExpGain(float percentExp) override;
  void UpdateMovementSpeed(float percentSpeed) override;
  void UpdateMagnet(float percentMagnet) override;
  // A quarter of the player's maximum health, never above the maximum.
  void Heal() override;
  // The level-up light on the player, riding on the game-control entity.
  void SpawnLevelUpEffect();

  // One burst from the row of the current minute; enemyCount is the enemies alive now.
  void SpawnWithWave(GameControlAspect& gameControl, const WaveDataHolder& waves, const DataHolder& templates,
                     ecs::CommandBuffer& ecb, int32_t enemyCount);
  // The ten orbs around the player at the start of a run.
  void SpawnExp();
  // One magnet and one heal item, growing from scale 0.
  void SpawnItem();

  std::optional<ecs::Query<EnemyTag>> m_Group;
  std::optional<ecs::Query<Boss1Tag>> boss1;
  std::optional<ecs::Query<Boss2Tag>> boss2;
  bool isSpawnExp = false;
  bool isActiveBoss1 = false;
  bool isSpawnBoss1 = false;
  bool isBoss1Complete = false;
  bool isActiveBoss2 = false;
  bool isSpawnBoss2 = false;
  int32_t itemSpawn = 0;
  bool isEndGame = false;

 private:
  template <class TBossTag>
  struct BossSlot {
    float arrivalTime;
    bool& isActive;
    bool& isSpawn;
    bool& isComplete;
    ecs::Entity bossTemplate;
    const ecs::Query<TBossTag>& query;
    bool winsRun;
  };

  void NormalStep(GameControlAspect& gameControl, const WaveDataHolder& waves, const DataHolder& templates,
                  ecs::CommandBuffer& ecb);
  template <class TBossTag>
  void BossPhase(const BossSlot<TBossTag>& slot, GameControlAspect& gameControl, float3 playerPos,
                 ecs::CommandBuffer& ecb);
  void AdvanceClock(GameControlAspect& gameControl);
  void KillBasicEnemies();
  ecs::CommandBuffer NewCommandBuffer();
  // A weapon pick; afterLevelUp(ecb, weapon, where its values come from, component) runs after a
  // level's row was copied.
  template <class TWeapon, class TAfterLevelUp>
  void PickWeapon(TAfterLevelUp afterLevelUp);
  // The first copy of a weapon made by a pick this frame and still in its buffer: a second pick
  // before playback levels that copy up instead of making another.
  struct PendingWeapon {
    std::int64_t frame;
    ecs::CommandBuffer ecb;
    ecs::Entity weapon;
    int32_t level;
  };
  // New records for every blade of the knife holder, with the player's current damage.
  void RelayKnives(ecs::Entity holder, bool isActive);

  std::optional<ecs::Query<UnitProperties, EnemyBasicProperties>> _basicEnemies;
  std::optional<ecs::Query<BossBorderTag>> _borders;
  // By the weapon component's type id.
  std::unordered_map<uint32_t, PendingWeapon> _pendingWeapons;
};
