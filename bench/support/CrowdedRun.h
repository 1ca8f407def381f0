#pragma once
// The first chapter's world at the limits a run reaches, for the benchmarks that time frames of
// it: the enemy crowd round the player, the orb cap, enemy shots and both bosses with their
// projectiles. Nothing dies (huge health everywhere); orbs picked up and shots spent are replaced
// between frames by TopUp, so the population holds steady.
//
// The crowd comes as the game brings it: bursts at the game's spawn distances, walking in, until
// the count is reached, then time to close in. At equal density it comes the same way with the
// game's crowd spread set for its size: the spawn ring, the distance past which enemies are
// brought back and the walk-in all grow with the square root of the count over the cap, so a
// bigger crowd closes in at the cap's density. The crushed start packs the whole crowd in a ring
// round the player instead (the same density at any count), the worst pile physics meets. The
// all-weapons world picks every weapon up to its top level through run control's own operations
// before the crowd comes.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "GameSetup.h"
#include "Gameplay/Scripts/Components/Aspects/GameControlAspect.h"
#include "Gameplay/Scripts/Components/Aspects/PlayerAspect.h"
#include "Gameplay/Scripts/Components/CountExpInMap.h"
#include "Gameplay/Scripts/Components/DataHolder.h"
#include "Gameplay/Scripts/Components/EnemyBasicProperties.h"
#include "Gameplay/Scripts/Components/EnemyStraightBulletProperties.h"
#include "Gameplay/Scripts/Components/GameControlProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "Gameplay/Scripts/Systems/Base/GameControlSystem.h"
#include "Gameplay/Scripts/Systems/Base/SpawnPoint.h"
#include "Gameplay/Scripts/Tags/Boss1Tag.h"
#include "Gameplay/Scripts/Tags/Boss2Tag.h"
#include "Gameplay/Scripts/Tags/EXPTag.h"
#include "Gameplay/Scripts/Tags/EnemyTag.h"
#include "bench/support/Must.h"
#include "engine/ecs/ComposeTransforms.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/SceneLoader.h"
#include "engine/ecs/SystemRegistry.h"
#include "engine/ecs/Transform.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/TextureBank.h"

namespace bench {

// What a chapter world needs before the first is made: the sprites, the data folder and the
// game's systems and bakers. One per process.
class ChapterSetUp {
 public:
  ChapterSetUp() {
    _sprites.LoadFolder(HH_DATA_DIR "/Sprites");
    render::SpriteRegistry::SetMain(&_sprites);
    ecs::SceneLoader::SetDataFolder(HH_DATA_DIR);
    RegisterGameWorld();
  }
  ~ChapterSetUp() { render::SpriteRegistry::SetMain(nullptr); }
  ChapterSetUp(const ChapterSetUp&) = delete;
  ChapterSetUp& operator=(const ChapterSetUp&) = delete;

 private:
  render::TextureBank _textures;
  render::SpriteRegistry _sprites{_textures};
};

constexpr int ORBS = 400;
constexpr int SHOTS = 100;  // enemy shots in flight
constexpr int BOSS_WARM_UP_FRAMES = 180;  // the bosses walk in and cast their first spirals and blades
constexpr int CROWD_WARM_UP_FRAMES = 120;  // the crushed crowd settles from its starting overlap
constexpr int BURST_PERIOD_FRAMES = 30;
constexpr int BURSTS_TO_FILL = 10;          // the crowd is complete after this many bursts
constexpr int WALK_IN_FRAMES = 900;         // at the slowest walkers' pace, the spawn ring is 15 s away
constexpr float HUGE_HEALTH = 1.0e9f;
constexpr float ENEMY_INNER = 1.0f;  // units from the player
constexpr float ENEMY_OUTER_AT_1000 = 6.0f;
constexpr int PICKS_TO_THE_TOP = 5;  // every weapon's top level, the knife ring's included

// Evenly over the ring (golden angle, equal area per point).
inline float3 OnRing(int i, int count, float inner, float outer) {
  const float angle = 2.39996f * static_cast<float>(i);
  const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
  const float radius = std::sqrt(inner * inner + t * (outer * outer - inner * inner));
  return float3(std::cos(angle), std::sin(angle), 0.0f) * radius;
}

enum class Arrival { WalkingIn, EqualDensity, Crushed };

// The crowd spread that keeps the cap's density for this many enemies.
inline float SpreadFor(int enemies) {
  return std::sqrt(static_cast<float>(enemies) / static_cast<float>(GameControlSystem::ENEMY_LIMIT));
}

class CrowdedRun {
 public:
  CrowdedRun(int enemies, Arrival arrival, bool allWeapons = false, int shots = SHOTS) {
    world = ecs::SystemRegistry::Instance().CreateWorld("Default World");
    ecs::SceneLoader::LoadScene(*world, "Scenes/Chapter0");
    auto control = world->Query<GameControlProperties, DataHolder>();
    _properties = control.Singleton<GameControlProperties>();
    _gameControl = control.SingletonEntity();
    const DataHolder& templates = control.Singleton<DataHolder>();
    _shotTemplate = world->GetComponent<EnemyBasicProperties>(templates.LavaMonster).bullet;

    if (allWeapons) PickEveryWeaponToTheTop();
    SpawnBoss<Boss1Tag>(_properties.boss1, float3(4.0f, 3.0f, 0.0f));
    SpawnBoss<Boss2Tag>(_properties.boss2, float3(-4.0f, 3.0f, 0.0f));
    _orbs.resize(ORBS);
    _shots.resize(static_cast<size_t>(shots));
    // The bosses' warm-up goes before the crowd, so it costs the same at any crowd size.
    WarmUp(BOSS_WARM_UP_FRAMES);
    if (arrival == Arrival::Crushed) {
      // Same crowd density at any count: the ring widens with the square root of the count.
      const float outer = std::sqrt(ENEMY_INNER * ENEMY_INNER + (ENEMY_OUTER_AT_1000 * ENEMY_OUTER_AT_1000 -
                                                                 ENEMY_INNER * ENEMY_INNER) *
                                                                    static_cast<float>(enemies) / 1000.0f);
      for (int i = 0; i < enemies; ++i) {
        const ecs::Entity enemy = world->Instantiate(templates.EnemyTemplate(i % 10));
        Place(enemy, PlayerPosition() + OnRing(i, enemies, ENEMY_INNER, outer));
      }
      MakeEnemiesImmortal();
      WarmUp(CROWD_WARM_UP_FRAMES);
      return;
    }
    const float spread = arrival == Arrival::EqualDensity ? SpreadFor(enemies) : 1.0f;
    world->GetComponent<GameControlProperties>(_gameControl).crowdSpread = spread;
    // Run control's own waves count towards the crowd; the bursts bring the rest.
    int spawned = static_cast<int>(world->Query<EnemyTag>().Count());
    for (int burst = 0; spawned < enemies; ++burst) {
      const int size = std::min(enemies - spawned, (enemies + BURSTS_TO_FILL - 1) / BURSTS_TO_FILL);
      for (int i = 0; i < size; ++i, ++spawned) {
        const ecs::Entity enemy = world->Instantiate(templates.EnemyTemplate(spawned % 10));
        Place(enemy, SpawnPoint(PlayerPosition(), GameControlAspect::ENEMY_SPAWN_MIN_DISTANCE * spread,
                                GameControlAspect::ENEMY_SPAWN_MAX_DISTANCE * spread));
      }
      MakeEnemiesImmortal();
      WarmUp(BURST_PERIOD_FRAMES);
    }
    WarmUp(static_cast<int>(std::lround(WALK_IN_FRAMES * spread)));
  }

  // Untimed: replaces spent orbs and shots and keeps the player standing.
  void TopUp() {
    PlayerAspect player = PlayerAspect::Find(*world);
    player.maxHealth(HUGE_HEALTH);
    player.health(HUGE_HEALTH);
    const float3 centre = player.Position();
    for (size_t i = 0; i < _orbs.size(); ++i) {
      if (world->Exists(_orbs[i])) continue;
      _orbs[i] = world->Instantiate(_properties.expEntity);
      Place(_orbs[i], centre + OnRing(static_cast<int>(i), ORBS, 3.0f, 15.0f));
      bench::Must(world->AddComponent(_orbs[i], EXPTag{1.0f}));
      ++world->GetComponent<CountExpInMap>(_gameControl).expCount;
    }
    for (size_t i = 0; i < _shots.size(); ++i) {
      if (world->Exists(_shots[i])) continue;
      const float3 from = centre + OnRing(static_cast<int>(i), static_cast<int>(_shots.size()), 4.0f, 8.0f);
      _shots[i] = world->Instantiate(_shotTemplate);
      Place(_shots[i], from);
      bench::Must(world->SetComponent(_shots[i], EnemyStraightBulletProperties{1.0f, 5.0f, 4.0f, glm::normalize(centre - from)}));
    }
  }

  void Frame() {
    world->Update(ecs::World::FIXED_DELTA);
    ecs::ComposeTransforms(*world);
  }

  float3 PlayerPosition() { return PlayerAspect::Find(*world).Position(); }

  std::unique_ptr<ecs::World> world;

 private:
  void WarmUp(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      TopUp();
      Frame();
    }
  }
  void PickEveryWeaponToTheTop() {
    Frame();  // run control's first update
    GameControlSystem& control = world->GetExistingSystem<GameControlSystem>();
    for (int pick = 0; pick < PICKS_TO_THE_TOP; ++pick) {
      control.UpdateKinve();
      control.UpdateTomato();
      control.UpdateBanana();
      control.UpdateLeaf();
      control.UpdateForce();
      control.UpdateCorn();
      Frame();  // the first picks' weapons exist from here
    }
  }
  void MakeEnemiesImmortal() {
    world->Query<UnitProperties, EnemyTag>().ForEach([](UnitProperties& unit, EnemyTag&) {
      unit.maxHealth = HUGE_HEALTH;
      unit.health = HUGE_HEALTH;
    });
  }
  void Place(ecs::Entity e, float3 position) {
    world->GetComponent<ecs::LocalTransform>(e).position = position;
  }
  void MakeImmortal(ecs::Entity e) {
    UnitProperties& unit = world->GetComponent<UnitProperties>(e);
    unit.maxHealth = HUGE_HEALTH;
    unit.health = HUGE_HEALTH;
  }
  template <class TBossTag>
  void SpawnBoss(ecs::Entity bossTemplate, float3 offset) {
    const ecs::Entity boss = world->Instantiate(bossTemplate);
    Place(boss, PlayerPosition() + offset);
    bench::Must(world->AddComponent(boss, TBossTag{}));
    MakeImmortal(boss);
  }

  GameControlProperties _properties;
  ecs::Entity _gameControl;
  ecs::Entity _shotTemplate;
  std::vector<ecs::Entity> _orbs;
  std::vector<ecs::Entity> _shots;
};

}  // namespace bench
