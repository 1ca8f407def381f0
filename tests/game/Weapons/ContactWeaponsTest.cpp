// The banana boomerang and the force field: the boomerang's flight out and home and its hits on
// the way, the field's damage per window without knock-back.
#include <gtest/gtest.h>

#include <algorithm>

#include "Gameplay/Scripts/Components/BananaBoomerangProperties.h"
#include "Gameplay/Scripts/Components/ForceFieldProperties.h"
#include "Gameplay/Scripts/Systems/Skill/BananaBoomerangSystem.h"
#include "Gameplay/Scripts/Systems/Skill/ForceFieldSystem.h"
#include "Gameplay/Scripts/Systems/Skill/HitFlash.h"
#include "tests/game/Weapons/ArsenalWorld.h"

namespace {

constexpr float SPEED = 6.0f;

class ContactWeaponsTest : public testing::Test {
 protected:
  // Starts on the player at the origin, flying out for one second. A zero direction gives one that
  // does not move.
  ecs::Entity AddBoomerang(float3 direction) {
    return AddTrigger(enemies.world, float3(0.0f), BananaBoomerangProperties{5.0f, 1.0f, SPEED, direction}, 0.45f);
  }

  EnemyWorld enemies;
};

TEST_F(ContactWeaponsTest, ABoomerangFliesOutForASecondThenComesHomeWithoutOvershooting) {
  AddSwitchedOn<BananaBoomerangSystem>(enemies.world);
  const ecs::Entity boomerang = AddBoomerang(float3(1.0f, 0.0f, 0.0f));
  float farthest = 0.0f;
  int frames = 0;
  while (enemies.world.Exists(boomerang) && frames < 600) {
    enemies.Frame();
    ++frames;
    // The frame just run may have destroyed the boomerang, so its transform must not be read
    // before this check.
    if (!enemies.world.Exists(boomerang)) break;
    const float x = enemies.Transform(boomerang).position.x;
    farthest = std::max(farthest, x);
    EXPECT_GE(x, 0.0f) << "it never passes the player";
  }
  // A frame covers 6 / 60 = 0.1 units, so 61 frames out reach about 6.1. The way home ends half a
  // unit short of the player, which leaves 5.6 units or 56 frames.
  EXPECT_NEAR(farthest, SPEED * 1.0f, 0.2f);
  // 61 frames out, then home at the same speed until less than half a unit away.
  EXPECT_NEAR(frames, 61 + 56, 2);
}

TEST_F(ContactWeaponsTest, ABoomerangCatchesUpWithAPlayerWhoStandsStillEvenFromStandstill) {
  AddSwitchedOn<BananaBoomerangSystem>(enemies.world);
  const ecs::Entity still = AddBoomerang(float3(0.0f));  // a zero offset: it spins in place
  enemies.Frames(30);
  EXPECT_EQ(enemies.Transform(still).position, float3(0.0f));
  EXPECT_NE(enemies.Transform(still).rotation, math::IdentityRotation());
  // That makes 65 frames, just past the 61 of the outward phase. The boomerang is already within
  // half a unit of the player when it turns home, so it goes without having moved.
  enemies.Frames(35);
  EXPECT_FALSE(enemies.world.Exists(still));
}

TEST_F(ContactWeaponsTest, ABoomerangHitsAnEnemyOnTheWayOutAndAgainOnTheWayBackInANewWindow) {
  AddSwitchedOn<BananaBoomerangSystem>(enemies.world);
  // Passed at about 0.1 to 0.4 s going out and 1.6 to 1.9 s coming back: two damage windows.
  const ecs::Entity enemy = AddStillEnemy(enemies, float3(1.5f, 0.0f, 0.0f));
  const ecs::Entity boomerang = AddBoomerang(float3(1.0f, 0.0f, 0.0f));
  // Contact begins when the centres are 0.45 + 0.4 = 0.85 apart, at x = 0.65 or about 0.11 s.
  // Twenty frames are 0.33 s, so the first hit is in.
  enemies.Frames(20);
  EXPECT_EQ(enemies.Unit(enemy).health, 1000.0f - 5.0f);
  // The damage window is kept per source, keyed by the entity index of whatever did the hitting.
  EXPECT_TRUE(enemies.Unit(enemy).damageSource.Contains(static_cast<int32_t>(boomerang.index)));
  enemies.Frames(20);
  EXPECT_EQ(enemies.Unit(enemy).health, 1000.0f - 5.0f) << "still touching: the window holds it";
  // Frame 140 lies beyond the whole flight of about 117 frames, so the return pass is over and has
  // added exactly one more hit.
  enemies.Frames(100);
  EXPECT_EQ(enemies.Unit(enemy).health, 1000.0f - 10.0f);
  EXPECT_FALSE(enemies.Unit(enemy).isKnockback);
}

TEST_F(ContactWeaponsTest, TheFieldHurtsEachEnemyInsideOncePerWindowWithThePlayersMultiplierAndNoKnockBack) {
  AddSwitchedOn<ForceFieldSystem>(enemies.world);
  // Scales the field's base damage: 4 x 1.5 = 6 for each hit.
  enemies.world.GetComponent<PlayerProperties>(enemies.player).damage = 1.5f;
  AddTrigger(enemies.world, float3(0.0f), ForceFieldProperties{0, 4.0f, 1.0f}, 1.5f);
  const ecs::Entity near = AddStillEnemy(enemies, float3(1.2f, 0.0f, 0.0f));
  const ecs::Entity other = AddStillEnemy(enemies, float3(-1.2f, 0.3f, 0.0f));
  // The field reaches centres up to 1.5 + 0.4 = 1.9 away, so 2.5 is outside, while the other two
  // stand about 1.2 away.
  const ecs::Entity outside = AddStillEnemy(enemies, float3(0.0f, 2.5f, 0.0f));
  // A known name other than the flash's, so the change seen below can only come from the hit.
  enemies.Animation(near).animName = collections::FixedString32("Walk");
  enemies.Frame();
  EXPECT_EQ(enemies.Unit(near).health, 1000.0f - 6.0f);
  EXPECT_EQ(enemies.Animation(near).animName, HitFlash::ANIMATION) << "the flash lands at the end of the frame";
  // Windows open on fixed steps 1, 32, 63 and 94.
  enemies.Frames(119);
  // 120 frames have run by now, which takes in four windows; the fifth would open on step 125.
  // Each enemy inside has lost 4 x 6 = 24.
  for (const ecs::Entity e : {near, other}) {
    EXPECT_EQ(enemies.Unit(e).health, 1000.0f - 4.0f * 6.0f);
    EXPECT_FALSE(enemies.Unit(e).isKnockback);
    EXPECT_NEAR(enemies.Transform(e).position.y, e == near ? 0.0f : 0.3f, 1e-3f);
  }
  EXPECT_EQ(enemies.Unit(outside).health, 1000.0f);
}

TEST_F(ContactWeaponsTest, PausedFramesSeeTheSameEventsAndHurtNobodyTwice) {
  AddSwitchedOn<ForceFieldSystem>(enemies.world);
  AddTrigger(enemies.world, float3(0.0f), ForceFieldProperties{0, 4.0f, 1.0f}, 1.5f);
  const ecs::Entity enemy = AddStillEnemy(enemies, float3(1.2f, 0.0f, 0.0f));
  enemies.Frame();
  // A delta of zero runs no new physics step, so the last step's trigger events are still there to
  // be read on all 30 frames. Health must drop by a single hit of 4.
  enemies.Frames(30, 0);
  EXPECT_EQ(enemies.Unit(enemy).health, 1000.0f - 4.0f);
}

}  // namespace
