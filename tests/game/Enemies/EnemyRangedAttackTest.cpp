// The ranged kind: stops in range, plays "Attack", fires when it has run out, stands a second,
// then chases while it reloads.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/game/Enemies/EnemyWorld.h"

namespace {

using ecs::Entity;

// At distance 5 the enemy is within its range of 7 from the first update. Chapter 1 raises its
// damage by a tenth, so the shots carry 5.5.
constexpr EnemySpec RANGED{.kind = BasicEnemyType::LavaMonster,
                           .position = float3(5.0f, 0.0f, 0.0f),
                           .damage = 5.0f,
                           .chapter = 1,
                           .attackRange = 7.0f,
                           .attackDelay = 3.0f,
                           .lifeTime = 2.0f,
                           .bulletSpeed = 4.0f};

// Frame numbers at which new shots appeared, over `frames` frames; `during` runs before each.
template <class F>
std::vector<int> ShotFrames(EnemyWorld& w, int frames, F&& during) {
  // Shots that have expired stay in the set, so the function reports each new shot once even when
  // earlier ones are already gone.
  std::set<Entity> seen;
  std::vector<int> firedAt;
  for (int frame = 1; frame <= frames; ++frame) {
    // Runs before the frame of the same number, so a check made in it sees the state that the
    // previous frame left.
    during(frame);
    w.Frame();
    for (const Entity shot : w.Shots()) {
      if (seen.insert(shot).second) firedAt.push_back(frame);
    }
  }
  return firedAt;
}

TEST(EnemyRangedAttackTest, TheShotLeavesWhenTheAttackAnimationHasRunOut) {
  EnemyWorld w;
  const Entity e = w.AddEnemy(RANGED);
  // Turned toward the player beforehand, so the rotation expected of the shot does not depend on
  // whether the standing enemy turns by itself.
  w.Transform(e).rotation = math::FacingLeft();
  w.Frame();
  EXPECT_EQ(w.Velocity(e).linear, float3(0.0f)) << "stopped at once";
  EXPECT_EQ(std::string_view(w.Animation(e).animName), "Attack");
  // The reload time is filled up when the attack starts, not when the shot leaves.
  EXPECT_FLOAT_EQ(w.Enemy(e).countAttackTime, 3.0f);
  // Starts at 1 because one frame has already run. The animation of 0.5 s takes 30 steps, so the
  // shot is seen on frame 31 or 32.
  int frame = 1;
  while (w.Shots().empty() && frame < 40) {
    w.Frame();
    ++frame;
  }
  EXPECT_GE(frame, 31);
  EXPECT_LE(frame, 32);
  ASSERT_EQ(w.Shots().size(), 1u);

  const Entity shot = w.Shots()[0];
  EXPECT_FLOAT_EQ(w.Shot(shot).damage, 5.0f * 1.1f);
  EXPECT_FLOAT_EQ(w.Shot(shot).lifeTime, 2.0f);
  EXPECT_FLOAT_EQ(w.Shot(shot).speed, 4.0f);
  EXPECT_EQ(w.Shot(shot).direction, float3(-1.0f, 0.0f, 0.0f));
  // The template lies at 60 on each axis, so this also shows that the shot is moved to the
  // shooter.
  EXPECT_EQ(w.Transform(shot).position, RANGED.position);
  EXPECT_EQ(w.Transform(shot).rotation, math::FacingLeft());
  EXPECT_EQ(w.Transform(shot).scale, 1.0f);
}

// The second shot is due after 60 steps of standing, 180 of reloading and 30 of animation, about
// 270 in all. The checks on frames 58 and 70 lie on either side of the end of the standing phase.
TEST(EnemyRangedAttackTest, TheEnemyStandsASecondThenChasesAndAttacksAgainAfterItsDelayInRange) {
  EnemyWorld w;
  const Entity e = w.AddEnemy(RANGED);
  const std::vector<int> fired = ShotFrames(w, 290, [&](int frame) {
    if (frame == 58) {
      EXPECT_EQ(w.Velocity(e).linear, float3(0.0f)) << "still standing";
    }
    if (frame == 70) {
      EXPECT_FLOAT_EQ(w.Velocity(e).linear.x, -2.0f) << "reloading on the move";
    }
  });
  ASSERT_EQ(fired.size(), 2u);
  // Attack start, 1 s standing, 3 s reloading, the next start and its 0.5 s animation.
  EXPECT_GE(fired[1], 270);
  EXPECT_LE(fired[1], 277);
}

// The flash replaces "Attack" on frame 10 and lasts 6 steps. When it ends the name is empty, as
// after a finished attack, so the shot leaves around frame 16 instead of 31.
TEST(EnemyRangedAttackTest, AHitFlashWhileStandingReleasesTheShotWhenTheFlashEnds) {
  EnemyWorld w;
  const Entity e = w.AddEnemy(RANGED);
  const std::vector<int> fired = ShotFrames(w, 60, [&](int frame) {
    if (frame == 10) w.Animation(e).ChangeAnimationTemp("TDamage", 0.1f);
  });
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_GE(fired[0], 15);
  EXPECT_LE(fired[0], 17);
}

TEST(EnemyRangedAttackTest, OutOfRangeItChasesAndItsTimersStandStill) {
  EnemyWorld w;
  EnemySpec far = RANGED;
  // In 40 steps at speed 2 the enemy covers about 1.33, so it is still 7.67 away at the end and
  // never comes within 7.
  far.position = float3(9.0f, 0.0f, 0.0f);
  const Entity e = w.AddEnemy(far);
  w.Enemy(e).countAttackTime = 1.5f;
  const std::vector<int> fired = ShotFrames(w, 40, [](int) {});
  EXPECT_TRUE(fired.empty());
  EXPECT_FLOAT_EQ(w.Enemy(e).countAttackTime, 1.5f);
  EXPECT_FLOAT_EQ(w.Velocity(e).linear.x, -2.0f);
}

// The push is asked for on frame 20, in the middle of the standing second. The request must stay
// pending until the enemy moves again, near frame 60, and must not get lost.
TEST(EnemyRangedAttackTest, AKnockbackOnAStandingEnemyWaitsForItsNextRun) {
  EnemyWorld w;
  const Entity e = w.AddEnemy(RANGED);
  float pushedAt = 0.0f;
  ShotFrames(w, 70, [&](int frame) {
    if (frame == 20) w.Unit(e).TakeKnockback(4.0f, 0.5f);
    if (frame > 20 && frame < 58) {
      EXPECT_TRUE(w.Unit(e).isKnockback) << frame;
    }
    // Notes the first frame at which the flag is found cleared; 0 means that the push is still
    // pending.
    if (frame > 20 && pushedAt == 0.0f && !w.Unit(e).isKnockback) pushedAt = static_cast<float>(frame);
  });
  EXPECT_GE(pushedAt, 60.0f);
  // The push holds off steering for 0.5 s, or 30 steps, so at the end of the 70 frames the enemy
  // still moves with it.
  EXPECT_FLOAT_EQ(w.Velocity(e).linear.x, 4.0f) << "pushed away from the player, then left to physics";
}

}  // namespace
