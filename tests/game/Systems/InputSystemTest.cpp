/*
 * Drives the input system by setting keys on the shared input devices, updating a small world and
 * reading the movement vector back from the player's component. Each frame goes in that order:
 * BeginFrame where used, key changes, then the update. The devices outlive each test's world, so
 * held keys must be released before the next case.
 */
#include "Gameplay/Scripts/Components/InputValue.h"
#include "Gameplay/Scripts/Systems/Base/InputSystem.h"

#include <gtest/gtest.h>

#include "engine/ecs/World.h"

namespace {

class InputSystemTest : public testing::Test {
 protected:
  void TearDown() override {
    for (input::Key k : {input::Key::W, input::Key::A, input::Key::D, input::Key::RightArrow}) devices.SetKey(k, false);
  }

  ecs::Entity AddPlayer() {
    const ecs::Entity player = world.CreateEntity();
    EXPECT_TRUE(world.AddComponent(player, InputValue{}));
    return player;
  }

  input::InputDevices& devices = input::InputDevices::Shared();
  ecs::World world{"input test"};
  InputSystem& system = world.AddSystem<InputSystem>();
};

TEST_F(InputSystemTest, WritesTheMovementOfEachFrameIntoThePlayer) {
  struct Case {
    const char* name;
    std::initializer_list<input::Key> held;
    float2 expected;
  };
  // One over the square root of two: W and D held together give a movement of length 1, not (1,
  // 1).
  const float d = 0.70710677f;
  const Case cases[] = {
      {"nothing", {}, float2(0.0f)},
      {"W", {input::Key::W}, float2(0.0f, 1.0f)},
      {"A", {input::Key::A}, float2(-1.0f, 0.0f)},
      {"W and D", {input::Key::W, input::Key::D}, float2(d, d)},
      {"right arrow", {input::Key::RightArrow}, float2(1.0f, 0.0f)},
  };
  const ecs::Entity player = AddPlayer();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    devices.BeginFrame();
    for (input::Key k : c.held) devices.SetKey(k, true);
    world.Update(1.0f / 60.0f);
    const float2 value = world.GetComponent<InputValue>(player).Value;
    EXPECT_NEAR(value.x, c.expected.x, 1e-6f);
    EXPECT_NEAR(value.y, c.expected.y, 1e-6f);
    // Called by hand so that no key of this case is still held in the next one.
    TearDown();
  }
}

TEST_F(InputSystemTest, StartsWithThePlayerAndCountsAKeyAlreadyHeld) {
  devices.SetKey(input::Key::D, true);
  world.Update(1.0f / 60.0f);
  EXPECT_FALSE(system.IsRunning());
  // With no player to write to, the action map stays disabled although D is down.
  EXPECT_FALSE(system.inputActions->MainControl().enabled());

  const ecs::Entity player = AddPlayer();
  world.Update(1.0f / 60.0f);
  EXPECT_TRUE(system.IsRunning());
  EXPECT_EQ(world.GetComponent<InputValue>(player).Value, float2(1.0f, 0.0f));

  ASSERT_TRUE(world.DestroyEntity(player));
  world.Update(1.0f / 60.0f);
  EXPECT_FALSE(system.inputActions->MainControl().enabled());
}

}  // namespace
