#include <gtest/gtest.h>

#include <string>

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
#include "engine/physics/PhysicsMass.h"

namespace {

class ShippedBossTemplatesTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterBosses();
    physics::RegisterPhysicsBakers();
    for (const char* key : {"SpriteRenderer", "AnimationFBF", "EnemyStraightBullet"}) {
      ecs::BakerRegistry::Instance().Add<support::IgnoringBaker>(key);
    }
  }
  void TearDown() override {
    ecs::BakerRegistry::Instance().Clear();
    ecs::SystemRegistry::Instance().Clear();
  }
  ecs::Entity Bake(const std::string& kind) {
    const ecs::Entity boss = ecs::BakeContext(world, HH_DATA_DIR).GetTemplate("Prefabs/Bosses/" + kind);
    const auto& unit = world.GetComponent<UnitProperties>(boss);
    EXPECT_GT(unit.maxHealth, 0.0f);
    EXPECT_GT(unit.movementSpeed, 0.0f);
    EXPECT_TRUE(world.GetComponent<physics::PhysicsCollider>(boss).RaisesCollisionEvents());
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
  EXPECT_TRUE(world.GetComponent<physics::PhysicsCollider>(ring.knive).IsTrigger());
  EXPECT_TRUE(world.GetComponent<physics::PhysicsCollider>(ring.bullet).IsTrigger());
  EXPECT_FALSE(world.HasComponent<physics::PhysicsCollider>(ring.kniveHolder));
}

}  // namespace
