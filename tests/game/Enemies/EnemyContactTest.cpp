// Contact of basic enemies with the player: once per enemy per damage window of the player.
#include <gtest/gtest.h>

#include <vector>

#include "Gameplay/Scripts/Systems/Base/EnemyHit.h"
#include "tests/game/Enemies/EnemyWorld.h"

namespace {

using ecs::Entity;
using physics::PhysicsEvent;

// playerFirst sets the order of the two entities in the event. enemyAlreadyHit puts the enemy in
// the player's attacker list beforehand, and healthAfter is the player's health expected after one
// event.
struct HitCase {
  const char* name;
  bool playerFirst;
  bool enemyAlreadyHit;
  float playerHealth;
  float enemyHealth;
  float playerArmor;
  float healthAfter;
};

// Each row runs the hit job on one event in a new world. An enemy of damage 8 takes 100 to 92, and
// armour 4 lets 8 - 4 = 4 through, which leaves 96.
TEST(EnemyContactTest, EnemyHitHurtsThePlayerOncePerEnemyInAWindow) {
  const HitCase cases[] = {
      {"enemy first in the pair", false, false, 100.0f, 10.0f, 0.0f, 92.0f},
      {"player first in the pair", true, false, 100.0f, 10.0f, 0.0f, 92.0f},
      {"already in the attacker list", false, true, 100.0f, 10.0f, 0.0f, 100.0f},
      {"dead player refuses", false, false, 0.0f, 10.0f, 0.0f, 0.0f},
      {"a dying enemy still hurts", false, false, 100.0f, 0.0f, 0.0f, 92.0f},
      {"armour applies", false, false, 100.0f, 10.0f, 4.0f, 96.0f},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyWorld w;
    const Entity enemy = w.AddEnemy({.damage = 8.0f});
    // AddEnemy leaves the enemy at full health, so the row's value has to be written afterwards; 0
    // makes it a dying enemy.
    w.Unit(enemy).health = c.enemyHealth;
    UnitProperties& player = w.PlayerUnit();
    player.health = c.playerHealth;
    player.armor = c.playerArmor;
    // Attackers are listed by entity index, the same key that is looked up after the hit.
    if (c.enemyAlreadyHit) player.damageSource.Add(static_cast<int32_t>(enemy.index));

    // The job is run directly, without a frame, so neither the physics step nor the countdown of
    // the window can touch the result.
    const EnemyHit hit{ecs::ComponentLookup<EnemyBasicProperties>(w.world),
                       ecs::ComponentLookup<PlayerProperties>(w.world), ecs::ComponentLookup<UnitProperties>(w.world)};
    hit.Execute({c.playerFirst ? PhysicsEvent{w.player, enemy} : PhysicsEvent{enemy, w.player}});
    EXPECT_FLOAT_EQ(player.health, c.healthAfter);
    // A hit must leave the enemy in the list. Rows in which the health stays the same pass by the
    // second half, whatever the list holds.
    EXPECT_TRUE(player.damageSource.Contains(static_cast<int32_t>(enemy.index)) ||
                c.healthAfter == c.playerHealth);
  }
}

TEST(EnemyContactTest, PairsWithoutThePlayerOrWithoutAnEnemyHurtNobody) {
  EnemyWorld w;
  const Entity a = w.AddEnemy({.damage = 8.0f});
  const Entity b = w.AddEnemy({.damage = 8.0f});
  const Entity shot = w.AddShot(float3(0.0f), EnemyStraightBulletProperties{8.0f, 1.0f, 0.0f, float3(0.0f)});
  const EnemyHit hit{ecs::ComponentLookup<EnemyBasicProperties>(w.world),
                     ecs::ComponentLookup<PlayerProperties>(w.world), ecs::ComponentLookup<UnitProperties>(w.world)};
  hit.Execute({PhysicsEvent{a, b}, PhysicsEvent{w.player, shot}});
  EXPECT_EQ(w.PlayerUnit().health, 100.0f);
  EXPECT_EQ(w.Unit(a).health, 10.0f);
  EXPECT_EQ(w.Unit(b).health, 10.0f);
}

// Two enemies leaning on the player through the physics step: each hits once per window, both
// in the same window, and again only once the player's window has run out.
TEST(EnemyContactTest, EnemiesLeaningOnThePlayerHitTogetherOncePerWindow) {
  EnemyWorld w;
  // Radii 0.5 and 0.4 touch at 0.9, so an enemy at 0.85 overlaps the player by 0.05 from the
  // start.
  w.AddEnemy({.position = float3(0.85f, 0.0f, 0.0f), .damage = 5.0f, .collider = true});
  w.AddEnemy({.position = float3(-0.85f, 0.0f, 0.0f), .damage = 5.0f, .collider = true});

  std::vector<int> hitFrames;
  float health = w.PlayerUnit().health;
  for (int frame = 1; frame <= 70; ++frame) {
    w.Frame();
    // Any change of health marks a frame with a hit; 5 + 5 = 10 shows that both enemies struck in
    // it.
    if (w.PlayerUnit().health != health) {
      EXPECT_FLOAT_EQ(health - w.PlayerUnit().health, 10.0f) << "both enemies in frame " << frame;
      hitFrames.push_back(frame);
      health = w.PlayerUnit().health;
    }
  }
  // The hits on frames 32 and 63 lie 31 apart, so a fourth would fall on frame 94, beyond the 70
  // run here.
  ASSERT_EQ(hitFrames.size(), 3u);
  // The first window opens on frame 1; each lasts 30 steps, the list emptied on the 31st.
  EXPECT_EQ(hitFrames, (std::vector<int>{2, 32, 63})) << "first hit: the events of the previous step";
}

}  // namespace
