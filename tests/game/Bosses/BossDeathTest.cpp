/*
 * Kills a boss of each kind by setting its health to zero, then counts frames until it is gone.
 * The entities that belong to it are listed while it still lives, because they cannot be looked up
 * through the boss afterwards. All of them must exist up to the frame before the expected one and
 * be gone after it. The same ring boss is also run with several fixed steps per frame, to show
 * that its death follows game time and not the frame count.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "Gameplay/Scripts/Tags/FollowPlayerTag.h"
#include "Gameplay/Scripts/Tags/RotateTag.h"
#include "tests/game/Bosses/BossWorld.h"

namespace {

struct DeathCase {
  const char* name;
  int kind;              // 1 to 3
  float frameDelta;      // one or several fixed steps per frame
  int destroyedInFrame;  // counted from the frame of the killing blow
};

// GoogleTest finds this overload by its argument type and prints the case name instead of the raw
// bytes.
void PrintTo(const DeathCase& c, std::ostream* os) { *os << c.name; }

// The boss and what goes with it: the warning child, the blade ring.
std::vector<ecs::Entity> BossAndWhatItCarries(BossWorld& world, ecs::Entity boss) {
  std::vector<ecs::Entity> carried{boss};
  if (const auto* charging = world.world.TryGetComponent<Boss1Properties>(boss)) {
    carried.push_back(charging->attackRangeWarning);
  }
  // The search covers the whole world and does not check an owner, which is enough while the world
  // holds one boss.
  for (const ecs::Entity holder : world.world.Query<FollowPlayerTag>().With<RotateTag>().ToEntities()) {
    carried.push_back(holder);
  }
  for (const ecs::Entity blade : world.Blades()) carried.push_back(blade);
  return carried;
}

class BossDeathTest : public testing::TestWithParam<DeathCase> {};

TEST_P(BossDeathTest, PlaysDeadForASecondThenGoesOnceWithAllItCarries) {
  const DeathCase& c = GetParam();
  BossWorld world;
  const ecs::Entity boss = world.Spawn(c.kind == 1   ? world.Boss1Template()
                                       : c.kind == 2 ? world.Boss2Template()
                                                     : world.Boss3Template());
  // A few steps run first, so that what a boss system creates at run time is there to be listed.
  world.Step(5);
  const std::vector<ecs::Entity> carried = BossAndWhatItCarries(world, boss);
  world.Get<UnitProperties>(boss).health = 0.0f;
  world.world.Update(c.frameDelta);

  EXPECT_EQ(world.Get<AnimationFBFProperties>(boss).animName.View(), "Dead");
  EXPECT_EQ(world.Get<physics::PhysicsVelocity>(boss).linear, float3(0.0f));
  EXPECT_FALSE(world.world.HasComponent<physics::PhysicsCollider>(boss));
  // The killing frame above was frame 1. For 62 this loop runs frames 2 to 61, and the single
  // update after the existence check is frame 62.
  for (int frame = 2; frame < c.destroyedInFrame; ++frame) world.world.Update(c.frameDelta);
  for (const ecs::Entity e : carried) EXPECT_TRUE(world.world.Exists(e));
  world.world.Update(c.frameDelta);
  for (const ecs::Entity e : carried) EXPECT_FALSE(world.world.Exists(e));
  EXPECT_TRUE(world.Blades().empty());
  EXPECT_EQ(world.world.IgnoredCommandCount(), 0u);
  EXPECT_EQ(world.PlayerUnit().health, 100.0f);
}

// At four steps a frame, 15 frames cover 60 steps and frame 16 covers steps 61 to 64, which
// includes the 62nd step of the other cases.
INSTANTIATE_TEST_SUITE_P(Kinds, BossDeathTest,
                         testing::Values(DeathCase{"charging", 1, ecs::World::FIXED_DELTA, 62},
                                         DeathCase{"spiral", 2, ecs::World::FIXED_DELTA, 62},
                                         DeathCase{"ring", 3, ecs::World::FIXED_DELTA, 62},
                                         DeathCase{"ring, four steps a frame", 3, 4.0f * ecs::World::FIXED_DELTA, 16}),
                         [](const testing::TestParamInfo<DeathCase>& param) {
                           // Test names may hold only letters, digits and underscores, so "ring,
                           // four steps a frame" becomes "ring__four_steps_a_frame".
                           std::string name = param.param.name;
                           for (char& ch : name) {
                             // The cast matters because isalnum is undefined for a negative char.
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

}  // namespace
