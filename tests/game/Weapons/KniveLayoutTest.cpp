// The ring's layout: slots, rotations, damage and phase of each blade record.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/game/Weapons/KniveWorld.h"

namespace {

// Slots and rotations come out of sines and cosines, so they are compared within this margin;
// values copied or multiplied straight through are compared exactly.
constexpr float EPS = 1e-5f;

// Takes the sign of the dot product to bring the expected quaternion to the actual one's side
// before comparing components. Blade 3 of 4 has a facing of 450 degrees, so its expected z and w
// are both about -0.707; a record holding +0.707 twice gives a dot of -1 and still matches.
void ExpectSameRotation(const quaternion& actual, const quaternion& expected) {
  // q and -q are the same rotation.
  const float sign = glm::dot(actual, expected) < 0.0f ? -1.0f : 1.0f;
  EXPECT_NEAR(actual.x, sign * expected.x, EPS);
  EXPECT_NEAR(actual.y, sign * expected.y, EPS);
  EXPECT_NEAR(actual.z, sign * expected.z, EPS);
  EXPECT_NEAR(actual.w, sign * expected.w, EPS);
}

// For n = 4 and i = 1 the slot is at 90 degrees, (0, 1), the facing is 270 degrees, and the
// blade's own X axis must come out as (0, -1).
TEST(KniveLayoutTest, EachRingSizeSpacesItsBladesEvenlyWithTheirXPointingAtTheCentre) {
  KniveWorld knives(Rows(3.0f, 2.0f));
  const KniveHolderAspect holder = KniveHolderAspect::Find(knives.world);
  for (int32_t n = 1; n <= 8; ++n) {
    for (int32_t i = 0; i < n; ++i) {
      SCOPED_TRACE(testing::Message() << n << " blades, blade " << i);
      const KniveProperties record = holder.BladeRecord(i, n, 1.0f, true);
      const float degrees = 360.0f / static_cast<float>(n) * static_cast<float>(i);
      const float radians = glm::radians(degrees);
      EXPECT_NEAR(record.standPos.x, std::cos(radians), EPS);
      EXPECT_NEAR(record.standPos.y, std::sin(radians), EPS);
      EXPECT_EQ(record.standPos.z, 0.0f);
      // Facing the centre is facing the way opposite the slot: degrees + 180.
      const float facing = glm::radians(degrees + 180.0f);
      ExpectSameRotation(record.rotate,
                         math::Quaternion(0.0f, 0.0f, std::sin(facing / 2.0f), std::cos(facing / 2.0f)));
      // Turning the X axis checks what the rotation does, apart from the half-angle formula used
      // above.
      const float3 x = record.rotate * float3(1.0f, 0.0f, 0.0f);
      EXPECT_NEAR(x.x, -record.standPos.x, EPS);
      EXPECT_NEAR(x.y, -record.standPos.y, EPS);
    }
  }
}

TEST(KniveLayoutTest, RecordsCarryTheHolderDamageTimesThePlayersTheSizeAndTheCallersPhase) {
  KniveWorld knives(Rows(3.0f, 2.0f, 8.0f));
  const KniveHolderAspect holder = KniveHolderAspect::Find(knives.world);
  const KniveProperties out = holder.BladeRecord(0, 2, 1.25f, true);
  EXPECT_EQ(out.damage, 8.0f * 1.25f);
  EXPECT_EQ(out.size, 1.0f);
  EXPECT_TRUE(out.isActive);
  EXPECT_FALSE(holder.BladeRecord(1, 2, 1.25f, false).isActive);
}

TEST(KniveLayoutTest, ALayoutLandsWhenTheBeginSimulationBufferPlaysBack) {
  KniveWorld knives(Rows(3.0f, 2.0f));
  const KniveHolderAspect holder = KniveHolderAspect::Find(knives.world);
  // Both blades start at the centre, active and with no damage, so each value checked below can
  // only have come from the layout.
  const std::vector<ecs::Entity> blades = {AddRestingBlade(knives.world, knives.holder, float3(0.0f), 0.0f),
                                           AddRestingBlade(knives.world, knives.holder, float3(0.0f), 0.0f)};
  ecs::CommandBuffer ecb =
      knives.world.GetExistingSystem<ecs::BeginSimulationCommandBufferSystem>().CreateCommandBuffer();
  holder.LayOut(blades, 2.0f, false, ecb);
  // Recording into the buffer must leave the live component as it was until playback.
  EXPECT_EQ(knives.Knive(blades[1]).standPos, float3(0.0f));
  PlayBackBeginSimulation(knives.world);
  // Blade 1 of 2 stands at 180 degrees, hence x = cos 180 = -1. Level 0 of the rows has damage 10,
  // doubled by the factor passed in.
  EXPECT_NEAR(knives.Knive(blades[1]).standPos.x, -1.0f, EPS);
  EXPECT_EQ(knives.Knive(blades[1]).damage, 10.0f * 2.0f);
  EXPECT_FALSE(knives.Knive(blades[0]).isActive);
}

}  // namespace
