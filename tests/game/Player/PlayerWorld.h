/*
 * Lets a test play a run by hand: Hold, PushStick and Release write to the shared devices, Frame
 * starts a device frame and updates the world, and the accessors expose the player's components
 * for reading or writing. Input has to be set before the Frame that should react to it. Since the
 * devices are shared, two of these worlds alive at once would steer each other.
 */
#pragma once
// A world with the player's systems and the physics step, a player with a body and an
// animation, and the shared input devices to steer it. Keys and the on-screen stick are let go
// when the fixture ends, since the devices outlive it.
#include <gtest/gtest.h>

#include <initializer_list>

#include "Gameplay/Scripts/Components/AnimationFBFProperties.h"
#include "Gameplay/Scripts/Components/InputValue.h"
#include "Gameplay/Scripts/Components/PlayerProperties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "support/PlayerBuilder.h"
#include "Gameplay/Scripts/Systems/Base/CameraFollowSystem.h"
#include "Gameplay/Scripts/Systems/Base/FollowPlayerSystem.h"
#include "Gameplay/Scripts/Systems/Base/InputSystem.h"
#include "Gameplay/Scripts/Systems/Base/PlayerControlSystem.h"
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"
#include "engine/input/InputDevices.h"
#include "engine/physics/PhysicsBodyKind.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsDamping.h"
#include "engine/physics/PhysicsMass.h"
#include "engine/physics/PhysicsStepSystem.h"
#include "engine/physics/PhysicsVelocity.h"

inline constexpr float STEP = ecs::World::FIXED_DELTA;
// Handed to the player's authoring below, so tests can derive expected velocities and distances
// from it.
inline constexpr float SPEED = 5.0f;

class PlayerWorld {
 public:
  // Starts from the plain player and replaces only its speed. The checks are EXPECT because
  // GoogleTest's ASSERT macros cannot be used in a constructor.
  explicit PlayerWorld(float3 start = float3(0.0f)) {
    PlayerAuthoring authoring = support::PlainPlayer();
    authoring.movementSpeed = SPEED;
    player = support::BakePlayer(world, authoring, start);
    EXPECT_TRUE(world.AddComponent(player, AnimationFBFProperties{}));
    EXPECT_TRUE(world.AddComponent(player, physics::PhysicsCollider::Circle(0.4f)));
    EXPECT_TRUE(world.AddComponent(player, physics::PhysicsBodyKind::Dynamic));
    EXPECT_TRUE(world.AddComponent(player, physics::PhysicsVelocity{}));
    EXPECT_TRUE(world.AddComponent(player, physics::PhysicsMass{}));
    EXPECT_TRUE(world.AddComponent(player, physics::PhysicsDamping{}));
  }
  ~PlayerWorld() { Release(); }
  // The system references below point into this object's own world, so a copy would still refer to
  // the first one.
  PlayerWorld(const PlayerWorld&) = delete;
  PlayerWorld& operator=(const PlayerWorld&) = delete;

  // Adds to the keys already held. To change direction, call Release first, or the old key still
  // counts.
  void Hold(std::initializer_list<input::Key> keys) {
    for (input::Key k : keys) devices.SetKey(k, true);
  }
  void PushStick(float2 raw) {
    devices.SetGamepadStick(input::InputDevices::ON_SCREEN_GAMEPAD, input::GamepadStick::Left, raw);
  }
  // Covers the four walking keys and the left stick only; a test that holds another key has to let
  // it go itself.
  void Release() {
    for (input::Key k : {input::Key::W, input::Key::A, input::Key::S, input::Key::D}) devices.SetKey(k, false);
    PushStick(float2(0.0f));
  }

  // One frame holding exactly `steps` fixed steps; 0 is a paused frame (time scale 0).
  void Frame(int steps = 1) {
    // Must come before the update, so that the input system reads the keys and stick set since the
    // last frame.
    devices.BeginFrame();
    world.Update(static_cast<float>(steps) * STEP);
  }

  // These look the component up on each call and return a reference into the world, so writing
  // through them changes what the next step sees.
  ecs::LocalTransform& Transform() { return world.GetComponent<ecs::LocalTransform>(player); }
  physics::PhysicsVelocity& Velocity() { return world.GetComponent<physics::PhysicsVelocity>(player); }
  physics::PhysicsMass& Mass() { return world.GetComponent<physics::PhysicsMass>(player); }
  AnimationFBFProperties& Animation() { return world.GetComponent<AnimationFBFProperties>(player); }
  UnitProperties& Unit() { return world.GetComponent<UnitProperties>(player); }
  PlayerProperties& Player() { return world.GetComponent<PlayerProperties>(player); }

  // Members are initialised in this order: the world must exist before the systems are added to
  // it, and both are ready when the constructor body bakes the player.
  input::InputDevices& devices = input::InputDevices::Shared();
  ecs::World world{"player test"};
  InputSystem& input = world.AddSystem<InputSystem>();
  PlayerControlSystem& control = world.AddSystem<PlayerControlSystem>();
  physics::PhysicsStepSystem& physics = world.AddSystem<physics::PhysicsStepSystem>();
  CameraFollowSystem& camera = world.AddSystem<CameraFollowSystem>();
  FollowPlayerSystem& followers = world.AddSystem<FollowPlayerSystem>();
  // Assigned in the constructor body, once the world and its systems exist.
  ecs::Entity player;
};
