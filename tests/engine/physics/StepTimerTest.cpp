// Box2D's own step profile reads the timer that PhysicsWorld.cpp puts in place of the library's;
// were the library to keep its own (see the note there), every step would read its clock again.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"

TEST(StepTimerTest, TheLibrarysOwnStepsReadTheTimerThatReadsNoClock) {
  physics::PhysicsWorld linked;  // the bridge, whose file holds the timer, is in this program
  (void)linked;
  b2World world(b2Vec2(0.0f, 0.0f));
  b2CircleShape circle;
  circle.m_radius = 0.5f;
  for (int i = 0; i < 300; ++i) {  // a pile that takes the solver well over a clock tick
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(static_cast<float>(i % 10) * 0.3f, static_cast<float>(i / 10) * 0.3f);
    world.CreateBody(&def)->CreateFixture(&circle, 1.0f);
  }
  for (int step = 0; step < 20; ++step) {
    world.Step(1.0f / 60.0f, 8, 3);
    const b2Profile& profile = world.GetProfile();
    ASSERT_EQ(profile.step, 0.0f) << "step " << step;
    ASSERT_EQ(profile.collide, 0.0f);
    ASSERT_EQ(profile.solve, 0.0f);
    ASSERT_EQ(profile.solveInit + profile.solveVelocity + profile.solvePosition + profile.broadphase + profile.solveTOI,
              0.0f);
  }
}
