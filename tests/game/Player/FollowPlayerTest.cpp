/*
 * Checks the system that keeps followers on top of the entity they follow. A tag with a null
 * target is given the player, one with a target keeps it, and one whose target no longer exists
 * has its follower destroyed when the frame ends. The tests set transforms by hand, run frames,
 * and read the components back.
 */
#include "Gameplay/Scripts/Systems/Base/FollowPlayerSystem.h"

#include <gtest/gtest.h>

#include <functional>

#include "Gameplay/Scripts/Tags/FollowPlayerTag.h"
#include "engine/math/Math.h"
#include "tests/game/Player/PlayerWorld.h"

namespace {

// Runs in the simulation group: after the fixed steps, before the end-of-frame playback.
class FrameProbe final : public ecs::System {
 public:
  // The callback has to be set before the next frame, since calling an empty std::function throws.
  void OnUpdate() override { onUpdate(); }
  std::function<void()> onUpdate;
};

class FollowPlayerTest : public testing::Test {
 protected:
  ecs::Entity AddFollower(ecs::Entity followed, float3 at) {
    const ecs::Entity e = run.world.CreateEntity();
    EXPECT_TRUE(run.world.AddComponent(e, FollowPlayerTag{followed}));
    // The turn of 0.5 and the size of 2 differ from the defaults, so a system that wrote the whole
    // transform instead of the position would show up.
    EXPECT_TRUE(run.world.AddComponent(e, ecs::LocalTransform{at, math::RotateZ(0.5f), 2.0f}));
    return e;
  }
  ecs::Entity AddBoss(float3 at) {
    const ecs::Entity e = run.world.CreateEntity();
    EXPECT_TRUE(run.world.AddComponent(e, ecs::LocalTransform::FromPosition(at)));
    return e;
  }
  ecs::LocalTransform& TransformOf(ecs::Entity e) { return run.world.GetComponent<ecs::LocalTransform>(e); }

  // Three different coordinates, so a swapped or forgotten axis cannot pass unnoticed.
  PlayerWorld run{float3(1.0f, 2.0f, 3.0f)};
};

TEST_F(FollowPlayerTest, AHolderWithoutTargetTakesThePlayerAndSitsOnItKeepingItsOwnTurnAndSize) {
  const ecs::Entity holder = AddFollower(ecs::Entity::Null(), float3(9.0f));
  run.Frame();
  EXPECT_EQ(run.world.GetComponent<FollowPlayerTag>(holder).followEntity, run.player);
  EXPECT_EQ(TransformOf(holder).position, float3(1.0f, 2.0f, 3.0f));

  TransformOf(holder).rotation = math::RotateZ(1.5f);
  TransformOf(holder).scale = 0.25f;
  run.Hold({input::Key::D});
  run.Frame(2);
  EXPECT_GT(run.Transform().position.x, 1.0f);
  // Both steps of the frame count: a follower placed before the last movement would lag behind the
  // player.
  EXPECT_EQ(TransformOf(holder).position, run.Transform().position) << "the position this frame's steps reached";
  EXPECT_EQ(TransformOf(holder).rotation, math::RotateZ(1.5f));
  EXPECT_EQ(TransformOf(holder).scale, 0.25f);
}

TEST_F(FollowPlayerTest, AFollowerOfAnotherEntityTracksThatEntity) {
  const ecs::Entity boss = AddBoss(float3(5.0f, 6.0f, 1.0f));
  const ecs::Entity ring = AddFollower(boss, float3(0.0f));
  run.Frame();
  EXPECT_EQ(TransformOf(ring).position, float3(5.0f, 6.0f, 1.0f));

  TransformOf(boss).position = float3(-2.0f, 0.5f, 1.0f);
  run.Frame();
  EXPECT_EQ(TransformOf(ring).position, float3(-2.0f, 0.5f, 1.0f));
  EXPECT_EQ(run.world.GetComponent<FollowPlayerTag>(ring).followEntity, boss);
}

TEST_F(FollowPlayerTest, APausedFrameMovesNoFollower) {
  const ecs::Entity holder = AddFollower(ecs::Entity::Null(), float3(9.0f));
  run.Frame();
  // Moved by hand, so a follower that was still updated in the paused frame would end up at -4
  // instead of keeping its old place.
  run.Transform().position = float3(-4.0f, 0.0f, 0.0f);
  run.Frame(0);
  EXPECT_EQ(TransformOf(holder).position, float3(1.0f, 2.0f, 3.0f));
}

TEST_F(FollowPlayerTest, AFollowerWhoseTargetIsGoneIsDestroyedWithItsChildrenAtTheEndOfTheFrame) {
  const ecs::Entity boss = AddBoss(float3(5.0f, 6.0f, 0.0f));
  const ecs::Entity ring = AddFollower(boss, float3(0.0f));
  const ecs::Entity blade = run.world.CreateEntity();
  ASSERT_TRUE(run.world.AddComponent(blade, ecs::LocalTransform::FromPosition(float3(1.0f, 0.0f, 0.0f))));
  ASSERT_TRUE(run.world.SetParent(blade, ring));
  const ecs::Entity holder = AddFollower(ecs::Entity::Null(), float3(0.0f));
  run.Frame();
  ASSERT_EQ(TransformOf(ring).position, float3(5.0f, 6.0f, 0.0f));

  ASSERT_TRUE(run.world.DestroyEntity(boss));
  // Whatever takes the boss's slot is not the boss.
  const ecs::Entity newcomer = AddBoss(float3(-30.0f, 0.0f, 0.0f));
  bool ringSeenInFrame = false;
  FrameProbe& probe = run.world.AddSystem<FrameProbe>();
  probe.onUpdate = [&] {
    // The probe sees the ring after the steps but before the destruction is played back, so it
    // must still exist, at the boss's last position. The flag starts false and so also proves that
    // the probe ran.
    ringSeenInFrame = run.world.Exists(ring);
    if (ringSeenInFrame) {
      EXPECT_EQ(TransformOf(ring).position, float3(5.0f, 6.0f, 0.0f));
    }
  };
  // Two steps in one frame: destruction waits for the frame's end, so the second step meets the
  // same orphaned ring again and has to cope with it.
  run.Frame(2);

  EXPECT_TRUE(ringSeenInFrame);
  EXPECT_FALSE(run.world.Exists(ring));
  EXPECT_FALSE(run.world.Exists(blade));
  EXPECT_TRUE(run.world.Exists(newcomer));
  EXPECT_TRUE(run.world.Exists(holder)) << "followers of the player go on";
  EXPECT_EQ(TransformOf(holder).position, run.Transform().position);
}

}  // namespace
