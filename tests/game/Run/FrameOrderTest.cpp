// The order in which the game's systems run in one frame of a world made from the game's own
// registrations. A change here is a change of the game's frame: approve it by editing the table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameSetup.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/SystemRegistry.h"
#include "engine/ecs/World.h"

namespace {

class OrderRecorder final : public ecs::SystemObserver {
 public:
  void Updated(const ecs::System& system, double) override { order.push_back(core::TypeName(typeid(system))); }
  std::vector<std::string> order;
};

TEST(FrameOrderTest, OneFrameWithOneFixedStepRunsTheSystemsInThisOrder) {
  RegisterGameWorld();
  const std::unique_ptr<ecs::World> world = ecs::SystemRegistry::Instance().CreateWorld("Default World");
  OrderRecorder recorder;
  world->SetSystemObserver(&recorder);
  world->Update(ecs::World::FIXED_DELTA, 1);

  const std::vector<std::string> expected = {
      // initialization group (then the begin-simulation buffer plays back)
      "InputSystem",
      // the fixed step: before physics, physics, after physics
      "PlayerControlSystem",
      "EnemyBasicControlSystem",
      "Boss1System",
      "Boss2System",
      "Boss3System",
      "physics::PhysicsStepSystem",
      "CameraFollowSystem",
      "FollowPlayerSystem",
      "KniveSystem",
      // simulation group (then the end-simulation buffer plays back)
      "AnimationFBFSystem",
      "GameControlSystem",
      "ItemAndExpSystem",
      "SomethingElseSystem",
      "EnemyStraightBulletSystem",
      "KniveHolderSystem",
      "TomatoBombHolderSystem",
      "TomatoBombSystem",
      "CornRocketHolderSystem",
      "CornRocketSystem",
      "BananaBoomerangHolderSystem",
      "BananaBoomerangSystem",
      "ForceFieldSystem",
      "LeafKunaiHolderSystem",
      "LeafKunaiSystem",
  };
  EXPECT_EQ(recorder.order, expected);
}

}  // namespace
