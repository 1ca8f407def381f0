/*
 * Feeds small JSON objects through the physics bakers and checks the components that come out, or
 * the error raised for a bad field. The fixture registers the bakers and wraps each test's fields
 * into a document with one object, which a BakeContext turns into an entity in the fixture's
 * world. Bad input must throw a core::DataError that names both the file and the field.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/DataReader.h"
#include "engine/ecs/BakeContext.h"
#include "engine/ecs/Baker.h"
#include "engine/physics/PhysicsBakers.h"
#include "tests/engine/physics/PhysicsScene.h"

using ecs::Entity;
using physics::PhysicsCollider;
using physics::PhysicsMass;

namespace {

// The document text comes from memory; this name is handed over with it so that the error messages
// can be searched for it.
constexpr const char* FILE_NAME = "data/Scenes/Field.json";

class PhysicsBakingTest : public ::testing::Test {
 protected:
  // Runs before each test, so registering has to tolerate being repeated when several tests share
  // a process.
  void SetUp() override { physics::RegisterPhysicsBakers(); }

  // objectFields is pasted in after the name, so it must be a comma-separated list of JSON members
  // without outer braces or a trailing comma. Repeated calls in one test add to the same world.
  Entity Bake(const std::string& objectFields) {
    const core::DataReader doc =
        core::DataReader::FromText(R"({ "objects": [ { "name": "Thing", )" + objectFields + " } ] }", FILE_NAME);
    ecs::BakeContext context(world, "data");
    return context.BakeObject(doc["objects"].Elements()[0]);
  }

  ecs::World world{"bake"};
};

}  // namespace

TEST_F(PhysicsBakingTest, ShapeAndBodyBecomeTheColliderAndADynamicBody) {
  const Entity e = Bake(R"(
      "PhysicsShape": { "circle": 0.35, "response": "collideRaiseCollisionEvents", "offset": [0, 0.1, 0],
                        "belongsTo": [0, 20], "collidesWith": [1], "groupIndex": -2, "raiseEventsWith": [0] },
      "PhysicsBody": { "motion": "dynamic", "mass": 2, "linearDamping": 0.5 })");
  const PhysicsCollider& collider = world.GetComponent<PhysicsCollider>(e);
  EXPECT_EQ(collider.shape, physics::ColliderShape::Circle);
  EXPECT_FLOAT_EQ(collider.radius, 0.35f);
  EXPECT_EQ(collider.offset, float2(0.0f, 0.1f));
  EXPECT_EQ(collider.response, physics::ColliderResponse::CollideRaiseCollisionEvents);
  // Layer lists become bit masks: [0, 20] turns into bits 0 and 20, and [1] into bit 1, while the
  // group index is carried over with its sign.
  EXPECT_EQ(collider.filter, (physics::CollisionFilter{1u | (1u << 20), 1u << 1, -2}));
  EXPECT_EQ(collider.raiseEventsWith, 1u);
  EXPECT_EQ(world.GetComponent<physics::PhysicsBodyKind>(e), physics::PhysicsBodyKind::Dynamic);
  EXPECT_EQ(world.GetComponent<physics::PhysicsDamping>(e).linear, 0.5f);
  EXPECT_TRUE(world.HasComponent<physics::PhysicsVelocity>(e));
  const PhysicsMass& mass = world.GetComponent<PhysicsMass>(e);
  EXPECT_FLOAT_EQ(mass.inverseMass, 0.5f);
  // A solid disc has m*r*r/2 about its centre, and the parallel axis theorem adds m*d*d for the
  // offset: 2 * (0.06125 + 0.01) = 0.1425, so the inverse is about 7.02.
  const float inertia = 2.0f * (0.5f * 0.35f * 0.35f + 0.1f * 0.1f);
  EXPECT_FLOAT_EQ(mass.inverseInertia.z, 1.0f / inertia);

  // The body before the shape gives the same inertia; a locked body none.
  const Entity reversed = Bake(R"("PhysicsBody": { "motion": "dynamic", "mass": 2 },
                                  "PhysicsShape": { "circle": 0.35, "offset": [0, 0.1, 0] })");
  EXPECT_FLOAT_EQ(world.GetComponent<PhysicsMass>(reversed).inverseInertia.z, 1.0f / inertia);
  const Entity locked = Bake(R"("PhysicsShape": { "box": [0.5, 0.25] },
                                "PhysicsBody": { "motion": "dynamic", "lockRotation": true })");
  EXPECT_TRUE(world.GetComponent<PhysicsMass>(locked).IsRotationLocked());
  EXPECT_EQ(world.GetComponent<PhysicsCollider>(locked).halfExtents, float2(0.5f, 0.25f));

  const Entity trigger = Bake(R"("PhysicsShape": { "capsule": { "radius": 0.2, "halfLength": 0.5 },
                                                    "response": "raiseTriggerEvents" },
                                  "PhysicsBody": { "motion": "kinematic" })");
  // Without layer fields the collider keeps the default filter.
  EXPECT_EQ(world.GetComponent<PhysicsCollider>(trigger).filter, physics::CollisionFilter{});
  EXPECT_EQ(world.GetComponent<physics::PhysicsBodyKind>(trigger), physics::PhysicsBodyKind::Kinematic);
  EXPECT_FALSE(world.HasComponent<PhysicsMass>(trigger));
  EXPECT_FALSE(world.HasComponent<physics::PhysicsVelocity>(trigger));
}

TEST_F(PhysicsBakingTest, ABadFieldFailsNamingTheFileAndTheField) {
  struct Case {
    const char* fields;
    // Matched as a substring of the message, so rows with a colon pin part of the wording as well
    // as the path. For layer lists the path holds the index of the bad element: in [3, 32] the 32
    // is at index 1, and a 32-bit mask ends at layer 31.
    const char* where;
  };
  const Case cases[] = {
      {R"("PhysicsShape": { "circle": -1 })", "PhysicsShape.circle"},
      {R"("PhysicsShape": { "circle": "big" })", "PhysicsShape.circle"},
      {R"("PhysicsShape": { "circle": 0.3, "response": "bounce" })", "PhysicsShape.response"},
      {R"("PhysicsShape": { "box": [1] })", "PhysicsShape.box"},
      {R"("PhysicsShape": { "circle": 0.3, "box": [1, 1] })", "PhysicsShape: expected exactly one"},
      {R"("PhysicsShape": { "response": "collide" })", "PhysicsShape: expected exactly one"},
      {R"("PhysicsShape": { "capsule": { "radius": 0.2, "halfLength": -1 } })", "PhysicsShape.capsule.halfLength"},
      {R"("PhysicsShape": { "circle": 0.3, "belongsTo": [3, 32] })", "PhysicsShape.belongsTo[1]"},
      {R"("PhysicsShape": { "circle": 0.3, "collidesWith": 7 })", "PhysicsShape.collidesWith"},
      {R"("PhysicsShape": { "circle": 0.3, "radius": 1 })", "PhysicsShape.radius: unknown field"},
      {R"("PhysicsBody": { "motion": "flying" })", "PhysicsBody.motion"},
      {R"("PhysicsBody": { "mass": 1 })", "PhysicsBody.motion: missing"},
      {R"("PhysicsBody": { "motion": "dynamic", "mass": 0 })", "PhysicsBody.mass"},
      {R"("PhysicsBody": { "motion": "dynamic", "linearDamping": -1 })", "PhysicsBody.linearDamping"},
  };
  for (const Case& c : cases) {
    try {
      Bake(c.fields);
      // Reached only when Bake returned without throwing; it records the failure and lets the loop
      // go on to the remaining rows.
      ADD_FAILURE() << "loaded: " << c.fields;
    } catch (const core::DataError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(FILE_NAME), std::string::npos) << message;
      EXPECT_NE(message.find(c.where), std::string::npos) << message;
    }
  }
}
