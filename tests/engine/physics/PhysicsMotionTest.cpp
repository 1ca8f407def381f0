/*
 * Plays short scenes through the physics step and checks what comes back in the components. A test
 * builds its own PhysicsScene, places bodies, writes velocity, mass or transform through the
 * references it hands out, then calls Frame for one fixed step. Expected positions are therefore
 * velocity times STEP for each frame. Writes made between two frames stand for game code changing
 * a body that the step has already taken up. The last test compares two whole runs with each other
 * instead of with fixed numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/physics/PhysicsScene.h"

using ecs::Entity;
using physics::PhysicsBodyKind;
using physics::PhysicsCollider;
using physics::PhysicsMass;
using physics::PhysicsVelocity;

// The impulse (6, -3, 2) times the inverse mass 0.5 gives (3, -1.5, 1), so one step moves the body
// by 3 * STEP in x and -1.5 * STEP in y.
TEST(PhysicsMotionTest, AnImpulseChangesVelocityByItsInverseMassAndTheStepMovesByIt) {
  PhysicsScene scene;
  const Entity e = scene.Dynamic(float2(0.0f), PhysicsCollider::Circle(0.5f));
  scene.Transform(e).position.z = 4.0f;
  PhysicsMass& mass = scene.world.GetComponent<PhysicsMass>(e);
  mass.inverseMass = 0.5f;
  physics::ApplyLinearImpulse(scene.Velocity(e), mass, float3(6.0f, -3.0f, 2.0f));
  EXPECT_EQ(scene.Velocity(e).linear, float3(3.0f, -1.5f, 1.0f));

  scene.Frame();
  EXPECT_NEAR(scene.Transform(e).position.x, 3.0f * PhysicsScene::STEP, 1e-6f);
  EXPECT_NEAR(scene.Transform(e).position.y, -1.5f * PhysicsScene::STEP, 1e-6f);
  // Velocity has z = 1 here, yet the position keeps z = 4 exactly: the step moves bodies in the
  // plane and leaves depth as it was set.
  EXPECT_EQ(scene.Transform(e).position.z, 4.0f);
  // Exact equality also shows that the default damping takes nothing off the speed and that no
  // gravity is added.
  EXPECT_EQ(scene.Velocity(e).linear, float3(3.0f, -1.5f, 1.0f));
}

TEST(PhysicsMotionTest, AZeroInverseInertiaLocksRotationAgainstSpinAndContacts) {
  struct Case {
    const char* name;
    float inverseInertia;
    bool lockAfterFirstFrame;  // as a unit's first update does
    bool turns;
  };
  const Case cases[] = {{"free", 2.0f, false, true}, {"locked", 0.0f, false, false}, {"locked later", 2.0f, true, false}};
  for (const Case& c : cases) {
    PhysicsScene scene;
    const Entity spinner = scene.Dynamic(float2(0.0f), PhysicsCollider::Box(float2(0.5f, 0.5f)));
    scene.world.GetComponent<PhysicsMass>(spinner).inverseInertia = float3(0.0f, 0.0f, c.inverseInertia);
    // The locked case starts with this spin too and must still end at zero, so a lock has to drop
    // spin that is already there, not just resist new torque.
    scene.Velocity(spinner).angular = float3(0.0f, 0.0f, 3.0f);
    // Struck off-centre by a body coming from the left.
    const Entity striker = scene.Dynamic(float2(-3.0f, 0.4f), PhysicsCollider::Circle(0.2f));
    scene.Velocity(striker).linear = float3(20.0f, 0.0f, 0.0f);
    scene.Frame();
    if (c.lockAfterFirstFrame) {
      scene.world.GetComponent<PhysicsMass>(spinner).inverseInertia = float3(0.0f);
      scene.Velocity(spinner).angular = float3(0.0f);
    }
    // Taken after the first frame, because the "locked later" body is still free during it and has
    // already turned a little.
    const quaternion before = scene.Transform(spinner).rotation;
    for (int i = 0; i < 20; ++i) scene.Frame();

    const quaternion rotation = scene.Transform(spinner).rotation;
    EXPECT_EQ(rotation != before, c.turns) << c.name;
    EXPECT_EQ(scene.Velocity(spinner).angular.z != 0.0f, c.turns) << c.name;
    // The lock covers rotation only; a locked body must still be pushed along.
    EXPECT_GT(scene.Transform(spinner).position.x, 0.0f) << c.name << ": the strike pushes it";
  }
}

TEST(PhysicsMotionTest, ALockedBodyKeepsTheFacingItsTransformWasGiven) {
  PhysicsScene scene;
  const Entity e = scene.Dynamic(float2(0.0f), PhysicsCollider::Circle(0.5f));
  scene.world.GetComponent<PhysicsMass>(e).inverseInertia = float3(0.0f);
  scene.Velocity(e).linear = float3(-2.0f, 0.0f, 0.0f);
  scene.Frame();
  // Written after the step already knows the body. The next step has to take this rotation over,
  // not put back the angle it held before.
  scene.Transform(e).rotation = math::FacingLeft();
  scene.Frame();
  EXPECT_EQ(scene.Transform(e).rotation, math::FacingLeft());
  EXPECT_NEAR(scene.Transform(e).position.x, -4.0f * PhysicsScene::STEP, 1e-5f);
}

TEST(PhysicsMotionTest, AFreeBodyFacingLeftStaysMirroredWhileItTurns) {
  PhysicsScene scene;
  const Entity e = scene.Dynamic(float2(0.0f), PhysicsCollider::Circle(0.5f));
  scene.Transform(e).rotation = math::FacingLeft();
  scene.Velocity(e).angular = float3(0.0f, 0.0f, 1.0f);
  scene.Frame();
  // Facing left, the sprite's +X points to -X and its +Y still up (not upside down); the spin
  // turns both about the world's Z.
  const quaternion q = scene.Transform(e).rotation;
  const float3 right = q * float3(1.0f, 0.0f, 0.0f);
  const float3 up = q * float3(0.0f, 1.0f, 0.0f);
  // One radian per second for one step, so the angle in radians equals STEP.
  const float turned = PhysicsScene::STEP;
  EXPECT_NEAR(right.x, -std::cos(turned), 1e-5f);
  EXPECT_NEAR(right.y, -std::sin(turned), 1e-5f);
  EXPECT_NEAR(up.x, -std::sin(turned), 1e-5f);
  EXPECT_NEAR(up.y, std::cos(turned), 1e-5f);
}

TEST(PhysicsMotionTest, MovingADynamicBodysTransformTeleportsIt) {
  PhysicsScene scene;
  const Entity e = scene.Dynamic(float2(0.0f), PhysicsCollider::Circle(0.5f));
  scene.Velocity(e).linear = float3(6.0f, 0.0f, 0.0f);
  scene.Frame();
  // The first frame left the body at x = 6 * STEP. The written position must win over that, while
  // the velocity carries on from the new place.
  scene.Transform(e).position = float3(40.0f, -2.0f, 0.0f);
  scene.Frame();
  EXPECT_NEAR(scene.Transform(e).position.x, 40.0f + 6.0f * PhysicsScene::STEP, 1e-4f);
  EXPECT_EQ(scene.Transform(e).position.y, -2.0f);
}

TEST(PhysicsMotionTest, TheSameEntitiesAndInputsGiveTheSameRun) {
  // Each call makes a fresh scene, so nothing but the inputs can carry over from one run to the
  // next.
  auto run = [] {
    PhysicsScene scene;
    std::vector<Entity> crowd;
    for (int i = 0; i < 60; ++i) {
      const float angle = 0.7f * static_cast<float>(i);
      // A spiral: 0.7 radians between neighbours, the radius growing from 2.0 to 4.95.
      crowd.push_back(scene.Dynamic(float2(std::cos(angle), std::sin(angle)) * (2.0f + 0.05f * static_cast<float>(i)),
                                    SolidCircle(0.3f)));
    }
    // Removed and re-made mid-run, so slot reuse and creation order are part of the run.
    for (int frame = 0; frame < 90; ++frame) {
      for (const Entity e : crowd) {
        if (!scene.world.Exists(e)) continue;
        scene.Velocity(e).linear = float3(-math::SafeNormalize(float2(scene.Transform(e).position)) * 3.0f, 0.0f);
      }
      // Done after the loop over the crowd, since push_back may move the vector's storage. The
      // dead handle stays at index 7, which is why both loops ask Exists first.
      if (frame == 30) {
        EXPECT_TRUE(scene.world.DestroyEntity(crowd[7]));
        crowd.push_back(scene.Dynamic(float2(5.0f, 0.0f), SolidCircle(0.3f)));
      }
      scene.Frame();
    }
    std::vector<float> state;
    for (const Entity e : crowd) {
      if (!scene.world.Exists(e)) continue;
      state.push_back(scene.Transform(e).position.x);
      state.push_back(scene.Transform(e).position.y);
    }
    return std::pair(state, scene.Collisions().size());
  };
  const auto first = run();
  // Floats are compared without tolerance: a run has to repeat exactly.
  EXPECT_EQ(run(), first);
  // Without contacts two runs would agree too easily, so the crowd must really collide.
  EXPECT_GT(first.second, 60u) << "the crowd presses together";
}
