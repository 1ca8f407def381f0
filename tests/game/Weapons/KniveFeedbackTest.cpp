// A cut shows its damage number where it landed, and a killing cut sounds the death, through
// combat feedback in the same frame.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsDamping.h"
#include "engine/physics/PhysicsMass.h"
#include "engine/physics/PhysicsStepSystem.h"
#include "engine/physics/PhysicsVelocity.h"
#include "tests/game/Feedback/FeedbackRun.h"
#include "tests/game/Weapons/KniveWorld.h"

namespace {

// Gives a feedback enemy the body, velocity, mass, damping and solid circle it needs to take part
// in the physics step; without them no blade would raise a trigger event on it. Its position is
// set here, before the first step.
ecs::Entity AddBody(FeedbackRun& run, float health, float3 at) {
  const ecs::Entity e = run.AddEnemy(health);
  run.world.GetComponent<ecs::LocalTransform>(e).position = at;
  EXPECT_TRUE(run.world.AddComponent(e, physics::PhysicsBodyKind::Dynamic));
  EXPECT_TRUE(run.world.AddComponent(e, physics::PhysicsVelocity{}));
  EXPECT_TRUE(run.world.AddComponent(e, physics::PhysicsMass{}));
  EXPECT_TRUE(run.world.AddComponent(e, physics::PhysicsDamping{}));
  EXPECT_TRUE(run.world.AddComponent(e,
                         physics::PhysicsCollider::Circle(0.4f, physics::ColliderResponse::CollideRaiseCollisionEvents)));
  return e;
}

TEST(KniveFeedbackTest, CutsShowTheirNumbersAtTheEnemyAndAKillSoundsItsDeath) {
  FeedbackRun run;
  run.world.AddSystem<physics::PhysicsStepSystem>();
  run.world.AddSystem<KniveSystem>();
  const ecs::Entity holder = AddHolder(run.world, Rows(100.0f, 1.0f));
  const float3 right(1.0f, 0.0f, 0.0f);
  const float3 left(-1.0f, 0.0f, 0.0f);
  AddRestingBlade(run.world, holder, right, 12.5f);
  AddRestingBlade(run.world, holder, left, 12.5f);
  AddBody(run, 100.0f, right);
  AddBody(run, 10.0f, left);
  // A single fixed step is enough for contact, cut, number and sound.
  run.Step(ecs::World::FIXED_DELTA);

  ASSERT_EQ(run.Numbers(), 2u);
  for (const DamageNumberPopups::Popup& shown : run.texts->Popups().Live()) {
    // Damage of 12.5 is shown without its fraction. The killing cut also shows 12, not the 10
    // health that was left.
    EXPECT_EQ(shown.value, 12.0f);
    // The order of the popups is not relied on, so either place is accepted.
    EXPECT_TRUE(shown.position == right || shown.position == left);
  }
  // One enemy lives on with 100 - 12.5 = 87.5 health; the other had 10 and dies.
  EXPECT_EQ(run.SoundsOf("enemy_death"), 1);
}

}  // namespace
