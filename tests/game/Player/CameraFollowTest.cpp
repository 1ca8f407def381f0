/*
 * Steps a small world with a player and watches the camera close in on a point one unit below the
 * player at z -10. Frame() runs one step and Frame(0) stands for a paused frame. The camera is a
 * singleton of the world, so a test sets its position through a reference and reads the result
 * back through the same one.
 */
#include "Gameplay/Scripts/Systems/Base/CameraFollowSystem.h"

#include <gtest/gtest.h>

#include "Gameplay/Scripts/Tags/FollowPlayerTag.h"
#include "engine/render/Camera.h"
#include "tests/game/Player/PlayerWorld.h"

namespace {

// The world's camera, which the host copies into the renderer before drawing.
render::Camera& CameraOf(PlayerWorld& run) { return run.world.Singleton<render::Camera>(); }

TEST(CameraFollowTest, ClosesAnEighthOfTheRemainingDistancePerStepOnEachAxis) {
  struct Case {
    const char* name;
    float3 player;
    float3 cameraAt;
    float3 afterOne;
    float3 afterTwo;
  };
  // With the player at the origin the target is (0, -1, -10). From x = 8 one step leaves 8 - 8/8 =
  // 7 and the next 7 - 7/8 = 6.125. These values are exact in float, which is why the test can
  // compare with EXPECT_EQ.
  const Case cases[] = {
      {"at the target", float3(2.0f, 3.0f, 0.0f), float3(2.0f, 2.0f, -10.0f), float3(2.0f, 2.0f, -10.0f),
       float3(2.0f, 2.0f, -10.0f)},
      {"8 to the side", float3(0.0f), float3(8.0f, -1.0f, -10.0f), float3(7.0f, -1.0f, -10.0f),
       float3(6.125f, -1.0f, -10.0f)},
      {"above and too near", float3(0.0f), float3(0.0f, 7.0f, -2.0f), float3(0.0f, 6.0f, -3.0f),
       float3(0.0f, 5.125f, -3.875f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerWorld run(c.player);
    render::Camera& camera = CameraOf(run);
    camera.position = c.cameraAt;
    run.Frame();
    EXPECT_EQ(camera.position, c.afterOne);
    run.Frame();
    EXPECT_EQ(camera.position, c.afterTwo);
  }
}

TEST(CameraFollowTest, SettlesBelowAndBehindAStandingPlayerAndStandsInPausedFrames) {
  PlayerWorld run;
  render::Camera& camera = CameraOf(run);
  camera.position = float3(6.0f, 4.0f, 3.0f);
  run.Frame(0);
  EXPECT_EQ(camera.position, float3(6.0f, 4.0f, 3.0f));

  // Each step leaves 7/8 of the distance, so after 300 steps the remainder is far below the
  // tolerance.
  for (int i = 0; i < 300; ++i) run.Frame();
  EXPECT_NEAR(camera.position.x, 0.0f, 1e-5f);
  EXPECT_NEAR(camera.position.y, -1.0f, 1e-5f);
  EXPECT_NEAR(camera.position.z, -10.0f, 1e-5f);
  EXPECT_EQ(camera.orthographicSize, render::Camera{}.orthographicSize);
}

TEST(CameraFollowTest, FollowsWhereThisStepMovedThePlayer) {
  PlayerWorld run;
  render::Camera& camera = CameraOf(run);
  camera.position = float3(0.0f, -1.0f, -10.0f);
  run.Hold({input::Key::W});
  run.Frame();
  const float targetY = run.Transform().position.y - 1.0f;
  // The player must really have moved, or the next check would also hold for a camera that stood
  // still.
  ASSERT_GT(targetY, -1.0f);
  // The target uses the position after this step: a player that reached y = 0.8 gives a target of
  // -0.2 and a camera at -0.9. A camera updated before the movement would stay at -1.
  EXPECT_FLOAT_EQ(camera.position.y, -1.0f + (targetY + 1.0f) * 0.125f);
}

TEST(CameraFollowTest, CameraAndFollowersStandWhileThereIsNoPlayer) {
  PlayerWorld run;
  render::Camera& camera = CameraOf(run);
  camera.position = float3(1.0f, 2.0f, -10.0f);
  const ecs::Entity follower = run.world.CreateEntity();
  ASSERT_TRUE(run.world.AddComponent(follower, FollowPlayerTag{}));
  ASSERT_TRUE(run.world.AddComponent(follower, ecs::LocalTransform::FromPosition(float3(4.0f, 4.0f, 0.0f))));
  // Destroyed before the first frame, so the follower never gets a player to follow and its target
  // stays null.
  ASSERT_TRUE(run.world.DestroyEntity(run.player));

  run.Frame();
  EXPECT_EQ(camera.position, float3(1.0f, 2.0f, -10.0f));
  EXPECT_EQ(run.world.GetComponent<ecs::LocalTransform>(follower).position, float3(4.0f, 4.0f, 0.0f));
  EXPECT_TRUE(run.world.GetComponent<FollowPlayerTag>(follower).followEntity.IsNull());
}

}  // namespace
