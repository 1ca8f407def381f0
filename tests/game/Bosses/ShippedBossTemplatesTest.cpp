/*
 * Bakes the boss templates from the game's data folder and checks what the boss code relies on:
 * positive stats, a movable body, collision events and the linked parts. A second test copies the
 * charging boss and a border post into a separate world that runs only physics, and drives one at
 * the other. It proves that the post stops the boss at the normal dash and at ten times that
 * strength.
 */
#include <gtest/gtest.h>

#include <string>

#include "Gameplay/Scripts/Components/Aspects/Boss1Aspect.h"
#include "Gameplay/Scripts/Components/Boss1Properties.h"
#include "Gameplay/Scripts/Components/Boss2Properties.h"
#include "Gameplay/Scripts/Components/Boss3Properties.h"
#include "Gameplay/Scripts/Components/UnitProperties.h"
#include "Gameplay/Scripts/Systems/Boss/RegisterBosses.h"
#include "engine/ecs/BakeContext.h"
#include "engine/ecs/Baker.h"
#include "support/IgnoringBaker.h"
#include "engine/ecs/SystemRegistry.h"
#include "engine/ecs/Tags.h"
#include "engine/ecs/Transform.h"
#include "engine/physics/PhysicsBakers.h"
#include "support/IgnoringBaker.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsDamping.h"
#include "engine/physics/PhysicsMass.h"
#include "engine/physics/PhysicsStepSystem.h"
#include "engine/physics/PhysicsVelocity.h"

namespace {

class ShippedBossTemplatesTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterBosses();
    physics::RegisterPhysicsBakers();
    // These keys are bound to support::IgnoringBaker, so the tests here look at bodies and links
    // and not at sprite, animation or bullet data.
    for (const char* key : {"SpriteRenderer", "AnimationFBF", "EnemyStraightBullet"}) {
      ecs::BakerRegistry::Instance().Add<support::IgnoringBaker>(key);
    }
  }
  // Applies the checks common to all kinds before returning, so a test that bakes a boss through
  // here covers them as well.
  ecs::Entity Bake(const std::string& kind) {
    const ecs::Entity boss = ecs::BakeContext(world, HH_DATA_DIR).GetTemplate("Prefabs/Bosses/" + kind);
    const auto& unit = world.GetComponent<UnitProperties>(boss);
    EXPECT_GT(unit.maxHealth, 0.0f);
    EXPECT_GT(unit.movementSpeed, 0.0f);
    EXPECT_TRUE(world.GetComponent<physics::PhysicsCollider>(boss).RaisesCollisionEvents());
    // An inverse mass of zero would mean a body that no impulse can move.
    EXPECT_GT(world.GetComponent<physics::PhysicsMass>(boss).inverseMass, 0.0f);
    return boss;
  }

  ecs::World world{"shipped bosses"};
};

TEST_F(ShippedBossTemplatesTest, EachKindBakesWithItsParts) {
  const ecs::Entity charging = Bake("Boss1");
  const ecs::Entity warning = world.GetComponent<Boss1Properties>(charging).attackRangeWarning;
  EXPECT_TRUE(world.HasComponent<ecs::Disabled>(warning));
  EXPECT_EQ(world.GetComponent<ecs::Parent>(warning).value, charging);

  EXPECT_FALSE(world.GetComponent<Boss2Properties>(Bake("Boss2")).bullet.IsNull());

  const auto& ring = world.GetComponent<Boss3Properties>(Bake("Boss3"));
  // Blades and bullets must be triggers, which report overlaps without pushing. The holder below
  // has no collider, so it cannot touch anything itself.
  EXPECT_TRUE(world.GetComponent<physics::PhysicsCollider>(ring.knive).IsTrigger());
  EXPECT_TRUE(world.GetComponent<physics::PhysicsCollider>(ring.bullet).IsTrigger());
  EXPECT_FALSE(world.HasComponent<physics::PhysicsCollider>(ring.kniveHolder));
}

// The charging boss's dash is the fastest motion the shipped data makes. Bosses and border posts
// do not meet in the shipped layers, so each is given the other's layer here; ten times the dash
// moves further in a step than boss and post are thick, where only the continuous sweep holds it.
TEST_F(ShippedBossTemplatesTest, TheChargingBossDashingAtABorderPostCannotPassThroughIt) {
  const ecs::Entity bossTemplate = Bake("Boss1");
  const ecs::Entity border = ecs::BakeContext(world, HH_DATA_DIR).GetTemplate("Prefabs/Effects/BossBorder");
  // The posts are children of the border entity; the first one is used for the test.
  const ecs::Entity postTemplate = world.GetComponent<ecs::Child>(border).children.front();
  for (const float dashes : {1.0f, 10.0f}) {
    SCOPED_TRACE(dashes);
    // A new world for each strength, so the second run starts from rest and from the same
    // positions.
    ecs::World arena("arena");
    arena.AddSystem<physics::PhysicsStepSystem>();
    // Entity ids belong to their own world, so a body is carried over component by component. The
    // parameter meets holds the layer bits to add to those the body already collides with.
    const auto copy = [&](ecs::Entity from, float3 at, uint32_t meets) {
      const ecs::Entity e = arena.CreateEntity();
      EXPECT_TRUE(arena.AddComponent(e, ecs::LocalTransform::FromPosition(at)));
      // Taken by value, so widening the filter leaves the baked template as it was for the next
      // pass.
      physics::PhysicsCollider collider = world.GetComponent<physics::PhysicsCollider>(from);
      collider.filter.collidesWith |= meets;
      EXPECT_TRUE(arena.AddComponent(e, collider));
      EXPECT_TRUE(arena.AddComponent(e, world.GetComponent<physics::PhysicsBodyKind>(from)));
      // A body without mass, such as a fixed post, gets no velocity or damping either. A body with
      // mass must also have damping, because that is read without a check.
      if (const physics::PhysicsMass* mass = world.TryGetComponent<physics::PhysicsMass>(from)) {
        EXPECT_TRUE(arena.AddComponent(e, *mass));
        EXPECT_TRUE(arena.AddComponent(e, world.GetComponent<physics::PhysicsDamping>(from)));
        EXPECT_TRUE(arena.AddComponent(e, physics::PhysicsVelocity{}));
      }
      return e;
    };
    const physics::PhysicsCollider& postShape = world.GetComponent<physics::PhysicsCollider>(postTemplate);
    const physics::PhysicsCollider& bossShape = world.GetComponent<physics::PhysicsCollider>(bossTemplate);
    // Each body is given the other's layer, so the filters agree from both sides.
    const ecs::Entity post = copy(postTemplate, float3(0.0f), bossShape.filter.belongsTo);
    const ecs::Entity boss = copy(bossTemplate, float3(-3.0f, 0.0f, 0.0f), postShape.filter.belongsTo);
    // An impulse changes velocity by impulse times inverse mass. The boss starts at rest, so ten
    // dashes give ten times the starting speed.
    physics::ApplyLinearImpulse(arena.GetComponent<physics::PhysicsVelocity>(boss),
                                arena.GetComponent<physics::PhysicsMass>(boss),
                                float3(Boss1Aspect::DASH_IMPULSE * dashes, 0.0f, 0.0f));

    for (int frame = 0; frame < 120; ++frame) arena.Update(ecs::World::FIXED_DELTA);

    // The boss comes from the left, so at contact its x is minus the sum of the radii. Radii of 1
    // and 0.5, for example, give -1.5 and a limit of -1.45; a boss that got through would be
    // beyond that.
    const float touching = -(bossShape.radius + postShape.radius);
    EXPECT_LT(arena.GetComponent<ecs::LocalTransform>(boss).position.x, touching + 0.05f) << "stopped at the post";
    EXPECT_EQ(arena.GetComponent<ecs::LocalTransform>(post).position.x, 0.0f);
  }
}

}  // namespace
