/*
 * Checks which trigger and collision pairs the physics step reports across steps, frames, filters,
 * scales and parented bodies. Recorder systems copy the trigger events into one shared log, once
 * after each fixed step and once per frame from the default group, so a test can compare the two
 * views. A scripted system can move entities just before a step. The log outlives any scene, so it
 * is reset before the recorders of a new scene are added.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ecs/ComposeTransforms.h"
#include "tests/engine/physics/PhysicsScene.h"

using ecs::Entity;
using physics::CollisionFilter;
using physics::PhysicsBodyKind;
using physics::PhysicsEvent;
using Events = std::vector<PhysicsEvent>;

namespace {

// What the systems on either side of the step see.
struct Seen {
  std::vector<Events> afterStep;  // one entry per step
  std::vector<Events> perFrame;   // one entry per frame, from the default group
};

// AddSystem builds the recorders from their type alone, so they reach the log through this
// function instead of a constructor argument. Entries stay until someone assigns a new Seen.
Seen& Log() {
  static Seen seen;
  return seen;
}

// Being in the fixed-step group, it adds an entry for each step: two in a frame with two steps,
// none in a frame without one.
class AfterStepRecorder final : public ecs::System {
  void OnCreate() override { UpdateInGroup<ecs::FixedStepGroup>(ecs::Order::AfterPhysics); }
  void OnUpdate() override { Log().afterStep.push_back(World().GetExistingSystem<physics::PhysicsStepSystem>().TriggerEvents()); }
};

class FrameRecorder final : public ecs::System {
  void OnUpdate() override { Log().perFrame.push_back(World().GetExistingSystem<physics::PhysicsStepSystem>().TriggerEvents()); }
};

// Runs a scripted move before each step.
class BeforeStep final : public ecs::System {
 public:
  // May be empty, as it is between AddSystem and the test's assignment. Locals captured by
  // reference must outlive the last frame that runs.
  std::function<void(ecs::World&)> action;

 private:
  void OnCreate() override { UpdateInGroup<ecs::FixedStepGroup>(ecs::Order::BeforePhysics); }
  void OnUpdate() override {
    if (action) action(World());
  }
};

class PhysicsEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log() = Seen{};
    scene.world.AddSystem<AfterStepRecorder>();
    scene.world.AddSystem<FrameRecorder>();
  }

  PhysicsScene scene;
};

}  // namespace

TEST_F(PhysicsEventsTest, ATouchingPairIsReportedOnEveryStepUntilItsColliderIsRemoved) {
  const Entity player = scene.Dynamic(float2(0.0f), SolidCircle(0.5f));
  // Player and shot overlap, since radii of 0.5 + 0.3 exceed their distance of 0.6, and player and
  // enemy overlap by 0.1. Enemy and shot are 1.5 apart and the loner is far off, so each list
  // holds one pair.
  const Entity shot = scene.Add(PhysicsBodyKind::Kinematic, float2(0.6f, 0.0f), TriggerCircle(0.3f));
  const Entity enemy = scene.Dynamic(float2(-0.9f, 0.0f), SolidCircle(0.5f));
  const Entity loner = scene.Dynamic(float2(20.0f, 0.0f), TriggerCircle(0.5f));

  for (int step = 1; step <= 3; ++step) {
    // Set anew for each frame because contact solving takes away the speed toward the player, and
    // the pair could part before the third step.
    scene.Velocity(enemy).linear = float3(1.0f, 0.0f, 0.0f);  // leaning on the player
    scene.Frame();
    EXPECT_EQ(scene.Triggers(), (Events{Pair(player, shot)})) << "step " << step;
    EXPECT_EQ(scene.Collisions(), (Events{Pair(player, enemy)})) << "step " << step;
  }
  EXPECT_EQ(Log().afterStep.size(), 3u);

  ASSERT_TRUE(scene.world.RemoveComponent<physics::PhysicsCollider>(shot));
  scene.Frame();
  EXPECT_TRUE(scene.Triggers().empty());
  EXPECT_EQ(scene.Collisions(), (Events{Pair(player, enemy)}));
  // Bodies follow their colliders: the shot's is gone, leaving player, enemy and loner. Below,
  // destroying the enemy and disabling the loner take away two more.
  EXPECT_EQ(scene.physics.Simulation().BodyCount(), 3u);

  ASSERT_TRUE(scene.world.DestroyEntity(enemy));
  ASSERT_TRUE(scene.world.AddComponent<ecs::Disabled>(loner));
  scene.Frame();
  EXPECT_TRUE(scene.Collisions().empty());
  EXPECT_EQ(scene.physics.Simulation().BodyCount(), 1u);
}

TEST_F(PhysicsEventsTest, PairsComeLowerIndexFirstSortedByIndex) {
  // Created so that Box2D's own contact order differs from index order.
  const Entity hub = scene.Dynamic(float2(0.0f), SolidCircle(0.5f));
  std::vector<Entity> shots;
  for (int i = 0; i < 4; ++i) {
    // The angles run 4.5, 3, 1.5 and 0 as i grows, so creation goes against the angular order. At
    // distance 0.7 each shot overlaps the hub, as the radii add up to 0.8.
    const float angle = 1.5f * static_cast<float>(3 - i);
    shots.push_back(scene.Add(PhysicsBodyKind::Static, float2(std::cos(angle), std::sin(angle)) * 0.7f,
                              TriggerCircle(0.3f)));
  }
  // A capsule is three fixtures but one pair.
  const Entity capsule = scene.Add(PhysicsBodyKind::Kinematic, float2(0.0f, -0.75f),
                                   physics::PhysicsCollider::Capsule(0.3f, 0.3f, physics::ColliderResponse::RaiseTriggerEvents));
  scene.Frame();
  // The capsule also overlaps shots[0], which lies near (-0.15, -0.68), but Box2D makes no contact
  // between two bodies that are not dynamic, so only pairs with the hub appear.
  EXPECT_EQ(scene.Triggers(), (Events{Pair(hub, shots[0]), Pair(hub, shots[1]), Pair(hub, shots[2]),
                                      Pair(hub, shots[3]), Pair(hub, capsule)}));
}

TEST_F(PhysicsEventsTest, AFrameWithoutAStepSeesTheLastStepsEventsAgain) {
  const Entity player = scene.Dynamic(float2(0.0f), SolidCircle(0.5f));
  const Entity shot = scene.Add(PhysicsBodyKind::Kinematic, float2(0.5f, 0.0f), TriggerCircle(0.3f));
  scene.Frame();
  scene.Transform(shot).position = float3(10.0f, 0.0f, 0.0f);

  // Zero elapsed time runs no step, so the shot's move goes unnoticed and the frame still sees the
  // old pair. The next frame with a step reports it gone.
  scene.world.Update(0.0f);
  ASSERT_EQ(Log().perFrame.size(), 2u);
  EXPECT_EQ(Log().perFrame[1], (Events{Pair(player, shot)}));

  scene.Frame();
  EXPECT_TRUE(Log().perFrame[2].empty());
}

TEST_F(PhysicsEventsTest, AFrameWithTwoStepsShowsTheDefaultGroupOnlyTheSecondStep) {
  struct Case {
    const char* name;
    bool touchingInFirstStep;
    bool touchingInSecondStep;
  };
  const Case cases[] = {{"touch then leave", true, false}, {"arrive on the second", false, true}};
  for (const Case& c : cases) {
    // The fixture's own scene has recorders too, but it is never updated in this test and so adds
    // nothing to the shared log.
    PhysicsScene frameScene;
    Log() = Seen{};
    frameScene.world.AddSystem<AfterStepRecorder>();
    frameScene.world.AddSystem<FrameRecorder>();
    auto& mover = frameScene.world.AddSystem<BeforeStep>();
    const Entity player = frameScene.Dynamic(float2(0.0f), SolidCircle(0.5f));
    const Entity shot = frameScene.Add(PhysicsBodyKind::Kinematic, float2(10.0f, 0.0f), TriggerCircle(0.3f));
    int step = 0;
    mover.action = [&](ecs::World& world) {
      // The counter picks the first flag for the first step and the second flag after it. The shot
      // is then 0.5 or 10 from the player, against radii that add up to 0.8.
      const bool touching = step++ == 0 ? c.touchingInFirstStep : c.touchingInSecondStep;
      world.GetComponent<ecs::LocalTransform>(shot).position = float3(touching ? 0.5f : 10.0f, 0.0f, 0.0f);
    };

    frameScene.Frame(2);
    const Events touching{Pair(player, shot)};
    ASSERT_EQ(Log().afterStep.size(), 2u) << c.name;
    EXPECT_EQ(Log().afterStep[0], c.touchingInFirstStep ? touching : Events{}) << c.name;
    EXPECT_EQ(Log().afterStep[1], c.touchingInSecondStep ? touching : Events{}) << c.name;
    ASSERT_EQ(Log().perFrame.size(), 1u) << c.name;
    EXPECT_EQ(Log().perFrame[0], Log().afterStep[1]) << c.name;
  }
}

TEST_F(PhysicsEventsTest, FiltersDecideInBothDirectionsOverAllThirtyTwoLayers) {
  constexpr uint32_t ALL = ~0u;
  constexpr uint32_t L1 = 1u << 1;
  constexpr uint32_t L2 = 1u << 2;
  constexpr uint32_t L4 = 1u << 4;
  constexpr uint32_t L20 = 1u << 20;  // the same bit as L4 in a 16-bit filter
  struct Case {
    const char* name;
    CollisionFilter a;
    CollisionFilter b;
    bool meet;
  };
  // A nonzero group shared by both sides decides alone: 3 with 3 meets although the masks refuse,
  // and -3 with -3 stays apart although they allow it. Otherwise each side's collidesWith must
  // share a bit with the other's belongsTo. In the alias row, cutting the masks to 16 bits would
  // fold bit 20 onto bit 4 and let the pair meet.
  const Case cases[] = {
      {"defaults", {}, {}, true},
      {"each collides with the other's layer", {L1, L2, 0}, {L2, L1, 0}, true},
      {"only a wants b", {L1, L2, 0}, {L2, L2, 0}, false},
      {"only b wants a", {L1, L1, 0}, {L2, L1, 0}, false},
      {"high layer", {L20, ALL, 0}, {ALL, L20, 0}, true},
      {"high layer is not its low alias", {L20, ALL, 0}, {ALL, L4, 0}, false},
      {"nothing", {0, ALL, 0}, {ALL, ALL, 0}, false},
      {"same positive group beats the masks", {L1, L1, 3}, {L2, L2, 3}, true},
      {"same negative group beats the masks", {ALL, ALL, -3}, {ALL, ALL, -3}, false},
      {"different groups use the masks", {L1, L1, 3}, {L2, L2, -3}, false},
  };
  for (const Case& c : cases) {
    for (const bool trigger : {false, true}) {
      PhysicsScene filterScene;
      physics::PhysicsCollider solid = SolidCircle(0.5f);
      solid.filter = c.a;
      physics::PhysicsCollider other = trigger ? TriggerCircle(0.5f) : SolidCircle(0.5f);
      other.filter = c.b;
      const Entity a = filterScene.Dynamic(float2(0.0f), solid);
      const Entity b = filterScene.Add(PhysicsBodyKind::Static, float2(0.8f, 0.0f), other);
      filterScene.Frame();
      const Events expected = c.meet ? Events{Pair(a, b)} : Events{};
      EXPECT_EQ(trigger ? filterScene.Triggers() : filterScene.Collisions(), expected)
          << c.name << (trigger ? " (trigger)" : " (solid)");
      // Pushed apart only when they meet as solids.
      const float x = filterScene.Transform(a).position.x;
      // The centres start 0.8 apart with radii adding up to 1, and b is static, so solving the
      // overlap can only push a toward negative x. A trigger reports the pair without a push, and
      // a stays at 0.
      EXPECT_EQ(x < 0.0f, c.meet && !trigger) << c.name << (trigger ? " (trigger)" : " (solid)");
    }
  }
}

TEST_F(PhysicsEventsTest, ATriggerAtScaleZeroMeetsNothingUntilItGrows) {
  struct Case {
    const char* name;
    bool zeroOnParent;
  };
  for (const Case c : {Case{"own scale 0", false}, Case{"holder at scale 0", true}}) {
    PhysicsScene scaleScene;
    const Entity enemy = scaleScene.Dynamic(float2(2.0f, 0.0f), SolidCircle(0.5f));
    const Entity holder = scaleScene.world.CreateEntity();
    ASSERT_TRUE(scaleScene.world.AddComponent(holder, ecs::LocalTransform{}));
    const Entity blade = scaleScene.Add(PhysicsBodyKind::Kinematic, float2(2.0f, 0.0f), TriggerCircle(0.3f));
    // The holder is at the origin and not turned, so parenting leaves the blade at (2, 0), on top
    // of the enemy. The two scales multiply, so a zero on either one shrinks the trigger to
    // nothing.
    ASSERT_TRUE(scaleScene.world.SetParent(blade, holder));
    (c.zeroOnParent ? scaleScene.Transform(holder) : scaleScene.Transform(blade)).scale = 0.0f;

    scaleScene.Frame();
    EXPECT_TRUE(scaleScene.Triggers().empty()) << c.name;
    EXPECT_EQ(scaleScene.physics.Simulation().OverlapCircle(float2(2.0f, 0.0f), 0.1f), std::vector<Entity>{enemy})
        << c.name;

    scaleScene.Transform(holder).scale = 1.0f;
    scaleScene.Transform(blade).scale = 1.0f;
    scaleScene.Frame();
    EXPECT_EQ(scaleScene.Triggers(), (Events{Pair(enemy, blade)})) << c.name;
  }
}

TEST_F(PhysicsEventsTest, AKinematicChildOfASpinningHolderIsWhereThisStepsMatrixPutsIt) {
  const Entity holder = scene.world.CreateEntity();
  ASSERT_TRUE(scene.world.AddComponent(holder, ecs::LocalTransform::FromPosition(float3(1.0f, 1.0f, 0.0f))));
  ASSERT_TRUE(scene.world.AddComponent<ecs::LocalToWorld>(holder));
  const Entity blade = scene.Add(PhysicsBodyKind::Kinematic, float2(2.0f, 0.0f), TriggerCircle(0.25f));
  ASSERT_TRUE(scene.world.AddComponent<ecs::LocalToWorld>(blade));
  ASSERT_TRUE(scene.world.SetParent(blade, holder));
  ecs::ComposeTransforms(scene.world);  // last frame's matrices: the blade at (3, 1)

  // The holder turns a quarter before the step, so the blade is at (1, 3) during it.
  auto& spinner = scene.world.AddSystem<BeforeStep>();
  spinner.action = [holder](ecs::World& world) {
    ecs::LocalTransform& t = world.GetComponent<ecs::LocalTransform>(holder);
    // The turn takes the blade's local (2, 0) to (0, 2), and the holder's (1, 1) added to it gives
    // (1, 3). The enemy at (1, 3.4) is then 0.4 away, within the radii's sum of 0.5; from (3, 1)
    // it would be out of reach.
    t.rotation = t.rotation * math::RotateZ(glm::half_pi<float>());
  };
  const Entity enemy = scene.Dynamic(float2(1.0f, 3.4f), SolidCircle(0.25f));
  scene.Frame();

  ecs::ComposeTransforms(scene.world);
  const float3 bladeAt = scene.world.GetComponent<ecs::LocalToWorld>(blade).Position();
  EXPECT_NEAR(bladeAt.x, 1.0f, 1e-5f);
  EXPECT_NEAR(bladeAt.y, 3.0f, 1e-5f);
  EXPECT_EQ(scene.Triggers(), (Events{Pair(blade, enemy)}));
  const physics::PhysicsWorld& simulation = scene.physics.Simulation();
  EXPECT_EQ(simulation.OverlapCircle(float2(bladeAt), 0.01f), std::vector<Entity>{blade});
  EXPECT_TRUE(simulation.OverlapCircle(float2(3.0f, 1.0f), 0.01f).empty());
}

TEST_F(PhysicsEventsTest, ACrowdPushesItselfApartButReportsOnlyThePairsItAsksFor) {
  constexpr uint32_t PLAYER_LAYER = 1u << 0;
  constexpr uint32_t ENEMY_LAYER = 1u << 1;
  physics::PhysicsCollider player = SolidCircle(0.5f);
  player.filter.belongsTo = PLAYER_LAYER;
  physics::PhysicsCollider enemy = SolidCircle(0.5f);
  enemy.filter.belongsTo = ENEMY_LAYER;
  // Limits which touching pairs are reported, not which ones collide: naming only the player's
  // layer silences enemy pairs but leaves their contacts to the solver.
  enemy.raiseEventsWith = PLAYER_LAYER;
  const Entity you = scene.Dynamic(float2(0.0f, 0.0f), player);
  const Entity near = scene.Dynamic(float2(0.8f, 0.0f), enemy);
  // Its distance from the player is sqrt(0.64 + 0.36) = 1, exactly the sum of the radii, so this
  // pair starts at the very limit of touching.
  const Entity beside = scene.Dynamic(float2(0.8f, 0.6f), enemy);
  const Entity far = scene.Dynamic(float2(5.0f, 0.0f), enemy);
  // Starts 0.5 from far, half the distance at which the two would merely touch, so a gap above 0.5
  // after the frame shows the push.
  const Entity farTwin = scene.Dynamic(float2(5.0f, 0.5f), enemy);

  scene.Frame();

  EXPECT_EQ(scene.Collisions(), (Events{Pair(you, near), Pair(you, beside)})) << "no enemy-enemy pairs";
  EXPECT_GT(glm::distance(scene.Transform(far).position, scene.Transform(farTwin).position), 0.5f)
      << "enemies still push each other";

  scene.Transform(beside).position = float3(-5.0f, -5.0f, 0.0f);
  scene.Frame();
  EXPECT_EQ(scene.Collisions(), (Events{Pair(you, near)})) << "a pair that stops touching stops being reported";
}
