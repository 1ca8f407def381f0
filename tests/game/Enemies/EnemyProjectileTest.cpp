// Enemy projectiles: flight, spin and lifetime; hits on the player; persistent blades.
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "Gameplay/Scripts/Systems/Base/EnemyStraightBulletHit.h"
#include "tests/game/Enemies/EnemyWorld.h"

namespace {

using ecs::Entity;
using physics::PhysicsEvent;

constexpr float PERSISTENT = EnemyStraightBulletProperties::PERSISTENT;

EnemyStraightBulletProperties Flying(float damage, float lifeTime, float speed, float3 direction) {
  return EnemyStraightBulletProperties{damage, lifeTime, speed, direction};
}

// 3 s are 180 steps and the removal comes on the update after, hence 181 or 182 frames. At speed 8
// the path is 24 long, with one step of 8/60 allowed as error.
TEST(EnemyProjectileTest, AShotFliesItsLifetimeAndIsRemovedOnTheUpdateAfter) {
  EnemyWorld w;
  const Entity shot = w.AddShot(float3(10.0f, 10.0f, 0.0f), Flying(5.0f, 3.0f, 8.0f, float3(0.6f, 0.8f, 0.0f)));
  int frames = 0;
  float3 last = w.Transform(shot).position;
  // The limit of 400 frames ends the loop if the shot is never removed; the upper bound below then
  // fails.
  while (w.world.Exists(shot) && frames < 400) {
    // The position is read before each frame because the shot can no longer be asked once it has
    // been removed.
    last = w.Transform(shot).position;
    w.Frame();
    ++frames;
  }
  EXPECT_GE(frames, 181);
  EXPECT_LE(frames, 182);
  EXPECT_NEAR(glm::distance(last, float3(10.0f, 10.0f, 0.0f)), 24.0f, 8.0f / 60.0f + 1e-3f);
  EXPECT_NEAR(last.y - 10.0f, (last.x - 10.0f) * 0.8f / 0.6f, 1e-3f) << "straight along its direction";
}

// 15 steps are a quarter of a second: a quarter turn clockwise, and 6 x 0.25 = 1.5 units upward.
// The path must follow the stored direction and not the turning rotation.
TEST(EnemyProjectileTest, AShotSpinsOneTurnASecondClockwiseWithoutBendingItsFlight) {
  EnemyWorld w;
  const Entity shot = w.AddShot(float3(20.0f, 0.0f, 0.0f), Flying(5.0f, 3.0f, 6.0f, float3(0.0f, 1.0f, 0.0f)));
  w.Frames(15);
  const quaternion expected = math::RotateZ(-glm::half_pi<float>());
  // A quaternion and its negative describe the same rotation, so the dot product is compared
  // without its sign.
  EXPECT_NEAR(glm::abs(glm::dot(w.Transform(shot).rotation, expected)), 1.0f, 1e-4f);
  EXPECT_NEAR(w.Transform(shot).position.x, 20.0f, 1e-6f);
  EXPECT_NEAR(w.Transform(shot).position.y, 1.5f, 1e-4f);
  EXPECT_EQ(w.Shot(shot).direction, float3(0.0f, 1.0f, 0.0f));
}

// moved tells whether the shot has left its starting point after one frame; it matters only if the
// shot still exists.
struct LifetimeCase {
  float lifeTime;
  bool existsAfterOneFrame;
  bool moved;
};

// The lifetime is tested before it is counted down: 0.01 s is shorter than a step, yet the shot
// still flies that step. -0.5 ends at once, so being negative is not enough to persist; the value
// must be PERSISTENT itself.
TEST(EnemyProjectileTest, ALifetimeNotAboveZeroEndsTheShotAtOnceAndMinusOneKeepsItStill) {
  const LifetimeCase cases[] = {
      {0.0f, false, false}, {-0.5f, false, false}, {PERSISTENT, true, false}, {0.01f, true, true}};
  for (const LifetimeCase& c : cases) {
    SCOPED_TRACE(c.lifeTime);
    EnemyWorld w;
    const float3 at(20.0f, 0.0f, 0.0f);
    const Entity shot = w.AddShot(at, Flying(5.0f, c.lifeTime, 6.0f, float3(1.0f, 0.0f, 0.0f)));
    w.Frame();
    ASSERT_EQ(w.world.Exists(shot), c.existsAfterOneFrame);
    // The entity is gone in these rows, so its components must not be read below.
    if (!c.existsAfterOneFrame) continue;
    EXPECT_EQ(w.Transform(shot).position != at, c.moved);
    if (c.lifeTime == PERSISTENT) {
      w.Frames(200);
      EXPECT_TRUE(w.world.Exists(shot));
      EXPECT_EQ(w.Transform(shot).position, at);
      EXPECT_EQ(w.Shot(shot).lifeTime, PERSISTENT);
    }
  }
}

TEST(EnemyProjectileTest, AtTimeScaleZeroShotsHangWithoutSpinningOrAgeing) {
  EnemyWorld w;
  const Entity shot = w.AddShot(float3(20.0f, 0.0f, 0.0f), Flying(5.0f, 1.0f, 6.0f, float3(1.0f, 0.0f, 0.0f)));
  // One normal step comes first, so the values compared afterwards belong to a shot that is
  // already turning and ageing.
  w.Frame();
  const ecs::LocalTransform before = w.Transform(shot);
  const float lifeBefore = w.Shot(shot).lifeTime;
  // These are 100 frames with a delta time of 0, which contain no fixed step.
  w.Frames(100, 0);
  EXPECT_EQ(w.Transform(shot).position, before.position);
  EXPECT_EQ(w.Transform(shot).rotation, before.rotation);
  EXPECT_EQ(w.Shot(shot).lifeTime, lifeBefore);
}

// shotDestroyed is checked after the command buffer has been played back, healthAfter before it.
struct ShotHitCase {
  const char* name;
  float lifeTime;
  float playerHealth;
  bool windowAlreadyHolds;  // the shot is in the player's attacker list
  float healthAfter;
  bool shotDestroyed;
};

// An ordinary shot subtracts its 7 whatever the state of the player, even from 0 down to -7, and
// is used up. A blade follows the rules of enemy contact: no hit on a listed attacker's account or
// on a dead player, and it stays.
TEST(EnemyProjectileTest, OrdinaryShotsAlwaysHurtAndGoWhileBladesKeepToTheDamageWindow) {
  const ShotHitCase cases[] = {
      {"ordinary shot", 2.0f, 100.0f, false, 93.0f, true},
      {"ordinary shot ignores the window", 2.0f, 100.0f, true, 93.0f, true},
      {"ordinary shot hits a dead player", 2.0f, 0.0f, false, -7.0f, true},
      {"blade", PERSISTENT, 100.0f, false, 93.0f, false},
      {"blade held off by the window", PERSISTENT, 100.0f, true, 100.0f, false},
      {"blade spares a dead player", PERSISTENT, 0.0f, false, 0.0f, false},
  };
  for (const ShotHitCase& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyWorld w;
    const Entity shot = w.AddShot(float3(20.0f, 0.0f, 0.0f), Flying(7.0f, c.lifeTime, 0.0f, float3(0.0f)));
    UnitProperties& player = w.PlayerUnit();
    player.health = c.playerHealth;
    if (c.windowAlreadyHolds) player.damageSource.Add(static_cast<int32_t>(shot.index));

    // The job changes the health directly but only records the destruction, so the shot exists
    // until the buffer is played back below.
    EnemyStraightBulletHit hit{ecs::ComponentLookup<EnemyStraightBulletProperties>(w.world),
                               ecs::ComponentLookup<PlayerProperties>(w.world),
                               ecs::ComponentLookup<UnitProperties>(w.world),
                               w.world.GetExistingSystem<ecs::EndSimulationCommandBufferSystem>().CreateCommandBuffer()};
    hit.Execute({PhysicsEvent{w.player, shot}});
    EXPECT_FLOAT_EQ(player.health, c.healthAfter);
    w.world.GetExistingSystem<ecs::EndSimulationCommandBufferSystem>().Playback();
    EXPECT_EQ(!w.world.Exists(shot), c.shotDestroyed);
  }
}

// The shots overlap the player from both sides and do not move. 6 + 4 = 10 is lost in a single
// step, so the first hit must not shield the player from the second.
TEST(EnemyProjectileTest, TwoShotsTouchingThePlayerInOneStepEachHurt) {
  EnemyWorld w;
  w.AddShot(float3(0.5f, 0.0f, 0.0f), Flying(6.0f, 2.0f, 0.0f, float3(0.0f)));
  w.AddShot(float3(-0.5f, 0.0f, 0.0f), Flying(4.0f, 2.0f, 0.0f, float3(0.0f)));
  w.Frame();
  EXPECT_FLOAT_EQ(w.PlayerUnit().health, 90.0f);
  EXPECT_TRUE(w.Shots().empty());
  // Further frames show that the removed shots do no more damage.
  w.Frames(5);
  EXPECT_FLOAT_EQ(w.PlayerUnit().health, 90.0f);
}

// A blade resting on the player through the physics step: one hit per window, and it stays.
TEST(EnemyProjectileTest, ABladeRestingOnThePlayerHurtsOncePerWindowAndStays) {
  EnemyWorld w;
  const Entity blade = w.AddShot(float3(0.3f, 0.0f, 0.0f), Flying(3.0f, PERSISTENT, 0.0f, float3(0.0f)));
  std::vector<int> hitFrames;
  float health = w.PlayerUnit().health;
  for (int frame = 1; frame <= 65; ++frame) {
    w.Frame();
    if (w.PlayerUnit().health != health) {
      EXPECT_FLOAT_EQ(health - w.PlayerUnit().health, 3.0f);
      hitFrames.push_back(frame);
      health = w.PlayerUnit().health;
    }
  }
  EXPECT_EQ(hitFrames, (std::vector<int>{1, 32, 63}));
  EXPECT_TRUE(w.world.Exists(blade));
}

// A shot whose time is up while it touches the player is destroyed by the flight job's buffer
// and by the hit job's in the same frame; the second destruction finds nothing to do.
TEST(EnemyProjectileTest, AShotExpiringOnThePlayerIsDestroyedOnceAndTheSecondDestructionIsIgnored) {
  EnemyWorld w;
  // Lifetime 0 makes the flight job remove the shot on its first update, while it overlaps the
  // player from the start.
  const Entity shot = w.AddShot(float3(0.4f, 0.0f, 0.0f), Flying(6.0f, 0.0f, 0.0f, float3(0.0f)));
  // A second shot far away shows that the superfluous destroy command does not reach another
  // entity.
  const Entity bystander = w.AddShot(float3(30.0f, 0.0f, 0.0f), Flying(6.0f, 5.0f, 0.0f, float3(0.0f)));
  const uint64_t ignoredBefore = w.world.IgnoredCommandCount();
  w.Frame();
  EXPECT_FALSE(w.world.Exists(shot));
  // Exactly one more ignored command means that both jobs recorded the destruction and the second
  // one had no effect.
  EXPECT_EQ(w.world.IgnoredCommandCount(), ignoredBefore + 1);
  // The hit still counts although the shot expires in the same frame: 100 - 6 = 94.
  EXPECT_FLOAT_EQ(w.PlayerUnit().health, 94.0f);
  EXPECT_TRUE(w.world.Exists(bystander));

  // A frame without a step sees that step's events again; the shot is gone and not found.
  w.Frame(0);
  EXPECT_FLOAT_EQ(w.PlayerUnit().health, 94.0f);
}

}  // namespace
