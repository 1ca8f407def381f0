/*
 * Follows a player from scene file to movement: it writes a small chapter to the temporary folder,
 * registers the player's systems and the bakers, creates a world from the registry, loads the
 * scene and walks one step left. Registration has to precede both creating the world and loading
 * the scene, because each relies on what was registered.
 */
#include "Gameplay/Scripts/Systems/Base/RegisterPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "Gameplay/Scripts/Components/InputValue.h"
#include "Gameplay/Scripts/Components/PlayerProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "Gameplay/Scripts/Systems/Base/CameraFollowSystem.h"
#include "Gameplay/Scripts/Systems/Base/FollowPlayerSystem.h"
#include "Gameplay/Scripts/Systems/Base/InputSystem.h"
#include "Gameplay/Scripts/Systems/Base/PlayerControlSystem.h"
#include "engine/ecs/Baker.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/SceneLoader.h"
#include "engine/ecs/SystemRegistry.h"
#include "engine/ecs/Transform.h"
#include "engine/input/InputDevices.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsBakers.h"
#include "engine/physics/PhysicsStepSystem.h"

namespace {

// A player baked from a chapter scene walks with the keys in a world made from the registry.
TEST(RegisterPlayerTest, ABakedPlayerWalksWithTheKeys) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "register_player_chapter";
  std::filesystem::create_directories(folder / "Scenes");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the loader opens it.
  std::ofstream(folder / "Scenes/Chapter0.json") << R"({ "objects": [
      { "name": "Player", "position": [1, 1, 0],
        "PlayerAuthoring": { "maxHealth": 80, "armor": 2, "movementSpeed": 4, "damage": 1.5 },
        "PhysicsShape": { "circle": 0.4 }, "PhysicsBody": { "motion": "dynamic" } } ] })";

  RegisterPlayer();
  physics::RegisterPhysicsBakers();
  ecs::SceneLoader::SetDataFolder(folder);
  input::InputDevices& devices = input::InputDevices::Shared();
  {
    // The inner scope destroys the world before its data folder is removed.
    std::unique_ptr<ecs::World> world = ecs::SystemRegistry::Instance().CreateWorld("chapter");
    EXPECT_NE(world->TryGetExistingSystem<InputSystem>(), nullptr);
    EXPECT_NE(world->TryGetExistingSystem<PlayerControlSystem>(), nullptr);
    EXPECT_NE(world->TryGetExistingSystem<CameraFollowSystem>(), nullptr);
    EXPECT_NE(world->TryGetExistingSystem<FollowPlayerSystem>(), nullptr);
    // Added by hand, since this test does not use the game's full setup. Without it the velocity
    // set by control would never move the player.
    world->AddSystem<physics::PhysicsStepSystem>();

    ecs::SceneLoader::LoadScene(*world, "Scenes/Chapter0");
    const ecs::Entity player = world->Query<PlayerProperties>().SingletonEntity();
    // Read before the first update, because the first fixed step adds any stored upgrades to the
    // authored values.
    EXPECT_EQ(world->GetComponent<UnitProperties>(player).health, 80.0f);
    EXPECT_EQ(world->GetComponent<UnitProperties>(player).armor, 2.0f);
    EXPECT_EQ(world->GetComponent<PlayerProperties>(player).damage, 1.5f);
    EXPECT_EQ(world->GetComponent<InputValue>(player).Value, float2(0.0f));

    devices.SetKey(input::Key::A, true);
    devices.BeginFrame();
    world->Update(ecs::World::FIXED_DELTA);
    const ecs::LocalTransform& transform = world->GetComponent<ecs::LocalTransform>(player);
    // Starts at x = 1 and walks left for one step at the authored speed of 4.
    EXPECT_NEAR(transform.position.x, 1.0f - 4.0f * ecs::World::FIXED_DELTA, 1e-5f);
    EXPECT_EQ(transform.rotation, math::FacingLeft());
    // The devices outlive this world, so a key left down would steer the player of a later test.
    devices.SetKey(input::Key::A, false);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
