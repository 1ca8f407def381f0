/*
 * Checks the ring of blades around a boss: one holder entity follows the boss, and the blades are
 * its children. The first test looks at the layout after a single step, the second at the counts
 * after a long fight.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Gameplay/Scripts/Tags/FollowPlayerTag.h"
#include "Gameplay/Scripts/Tags/RotateTag.h"
#include "tests/game/Bosses/BossWorld.h"

namespace {

class Boss3RingTest : public testing::Test {
 protected:
  std::vector<ecs::Entity> Holders() { return world.world.Query<FollowPlayerTag>().With<RotateTag>().ToEntities(); }

  BossWorld world;
  // Spawned away from the origin, so a holder left at a default position would be noticed.
  ecs::Entity boss = world.Spawn(world.Boss3Template(), float3(-2.0f, 3.0f, 0.0f));
};

TEST_F(Boss3RingTest, RingOfEightBladesAroundTheBossFromItsFirstFrame) {
  world.Step();
  const std::vector<ecs::Entity> holders = Holders();
  ASSERT_EQ(holders.size(), 1u);
  const ecs::Entity holder = holders[0];
  EXPECT_EQ(world.Get<FollowPlayerTag>(holder).followEntity, boss);
  const auto& holderTransform = world.Get<ecs::LocalTransform>(holder);
  EXPECT_EQ(holderTransform.position, float3(-2.0f, 3.0f, 0.0f));
  EXPECT_EQ(holderTransform.rotation, math::IdentityRotation());

  const std::vector<ecs::Entity> blades = world.Blades();
  ASSERT_EQ(blades.size(), 8u);
  EXPECT_EQ(world.Get<ecs::Child>(holder).children, blades);
  for (size_t i = 0; i < blades.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "blade " << i);
    const auto& blade = world.Get<EnemyStraightBulletProperties>(blades[i]);
    EXPECT_EQ(blade.damage, BOSS_DAMAGE);
    // The blades have no motion of their own; the holder carries them.
    EXPECT_EQ(blade.speed, 0.0f);
    EXPECT_EQ(blade.direction, float3(0.0f));
    const auto& transform = world.Get<ecs::LocalTransform>(blades[i]);
    // Blades sit 45 degrees apart at radius 5 in the holder's space, each with its +Y pointing
    // outward. Blade 2 has angle pi/2 and so lies at (0, 5, 0).
    const float angle = static_cast<float>(i) * glm::pi<float>() / 4.0f;
    const float3 outward(std::cos(angle), std::sin(angle), 0.0f);
    EXPECT_NEAR(glm::distance(transform.position, outward * 5.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(transform.rotation * float3(0.0f, 1.0f, 0.0f), outward), 0.0f, 1e-5f);
    EXPECT_EQ(transform.scale, 1.0f);
  }
}

TEST_F(Boss3RingTest, OneRingForTheWholeFightWhileTheBossWalksAndShoots) {
  world.Step(300);
  // A ring spawned again would show up as a second holder and sixteen blades.
  EXPECT_EQ(Holders().size(), 1u);
  EXPECT_EQ(world.Blades().size(), 8u);
  EXPECT_EQ(world.Shots().size(), 20u);
  EXPECT_TRUE(world.Get<physics::PhysicsMass>(boss).IsRotationLocked());
}

}  // namespace
