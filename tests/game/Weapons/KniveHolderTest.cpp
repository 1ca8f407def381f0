// The holder: spin, growth one blade per update, the phase timer, and the upgrade swap.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "Gameplay/Scripts/Others/QLMCaculate.h"
#include "tests/game/Weapons/KniveWorld.h"

namespace {

constexpr float EPS = 1e-5f;
constexpr float DT = 0.25f;  // exact in binary, so phase lengths are whole frames

// The first `count` children are laid out as a ring of `count`.
void ExpectLaidFor(KniveWorld& knives, size_t count) {
  const std::vector<ecs::Entity> blades = knives.Blades();
  ASSERT_GE(blades.size(), count);
  for (size_t i = 0; i < count; ++i) {
    const float angle = glm::two_pi<float>() / static_cast<float>(count) * static_cast<float>(i);
    const float3 slot = knives.Knive(blades[i]).standPos;
    EXPECT_NEAR(slot.x, std::cos(angle), EPS) << count << " blades, blade " << i;
    EXPECT_NEAR(slot.y, std::sin(angle), EPS) << count << " blades, blade " << i;
  }
}

void ExpectRing(KniveWorld& knives, size_t count) {
  ASSERT_EQ(knives.Blades().size(), count);
  ExpectLaidFor(knives, count);
}

TEST(KniveHolderTest, WhilePausedMissingBladesComeOnePerFrameAndEachGrowthReLaysTheRing) {
  KniveWorld knives(Rows(3.0f, 2.0f), 2);  // three blades wanted
  knives.Frame(0.0f);
  EXPECT_EQ(knives.Holder().kniveCount, 1);
  EXPECT_TRUE(knives.Blades().empty());  // the new blade lands next frame
  for (size_t grown = 1; grown <= 3; ++grown) {
    knives.Frame(0.0f);
    EXPECT_EQ(knives.Blades().size(), grown);
    EXPECT_EQ(knives.Holder().kniveSort, static_cast<int32_t>(grown));
  }
  knives.Frame(0.0f);
  ExpectRing(knives, 3);
  EXPECT_EQ(knives.Holder().kniveCount, 3);
  for (const ecs::Entity blade : knives.Blades()) {
    EXPECT_EQ(knives.world.GetComponent<ecs::Parent>(blade).value, knives.holder);
    EXPECT_TRUE(knives.Knive(blade).isActive);
    EXPECT_EQ(knives.Knive(blade).damage, 12.0f * KniveWorld::PLAYER_DAMAGE);
    EXPECT_EQ(knives.world.GetComponent<ecs::LocalTransform>(blade).scale, 0.0f);  // no fixed step yet
  }
  // Paused: no spin, and the phase clock stands.
  EXPECT_EQ(knives.world.GetComponent<ecs::LocalTransform>(knives.holder).rotation, math::IdentityRotation());
  EXPECT_EQ(knives.Holder().countTime, 3.0f);

  knives.Frame(DT);
  const quaternion spun = knives.world.GetComponent<ecs::LocalTransform>(knives.holder).rotation;
  EXPECT_NEAR(QLMCaculate::ZAngle(spun), 360.0f - 270.0f * DT, 1e-3f);
  EXPECT_EQ(knives.Holder().countTime, 3.0f - DT);
}

TEST(KniveHolderTest, EachRingSizeFromOneToThreeIsLaidEvenlyAsItGrows) {
  KniveWorld knives(Rows(3.0f, 2.0f), 2);
  knives.Frame(0.0f);
  for (size_t count = 1; count <= 3; ++count) {
    knives.Frame(0.0f);  // blade `count` lands and the ring is laid for it
    PlayBackBeginSimulation(knives.world);  // the layout lands (and the next blade with it)
    ExpectLaidFor(knives, count);
  }
}

struct PhaseCase {
  float duration;
  float cooldown;
  std::vector<int> switchFrames;  // frames (from 1) whose update switches the phase
};

TEST(KniveHolderTest, ThePhasesFollowTheRowsDurationAndCooldownOnceTheHolderHasChildren) {
  // The first frame only records the blade, so the clock starts on frame 2; a phase of p seconds
  // then takes p / DT + 1 frames, the switching frame included, the first one p / DT.
  const PhaseCase cases[] = {
      {1.0f, 0.5f, {6, 9, 14, 17}},
      {0.5f, 1.0f, {4, 9, 12, 17}},
      {0.0f, 0.0f, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},  // every update
  };
  for (const PhaseCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "duration " << c.duration << ", cooldown " << c.cooldown);
    KniveWorld knives(Rows(c.duration, c.cooldown));
    std::vector<int> switches;
    bool wasCooldown = false;
    for (int frame = 1; frame <= 17; ++frame) {
      knives.Frame(DT);
      const bool isCooldown = knives.Holder().isCooldown;
      if (isCooldown != wasCooldown) switches.push_back(frame);
      wasCooldown = isCooldown;
      // Once landed, every record agrees with the holder's phase.
      PlayBackBeginSimulation(knives.world);
      for (const ecs::Entity blade : knives.Blades()) EXPECT_EQ(knives.Knive(blade).isActive, !isCooldown);
    }
    EXPECT_EQ(switches, c.switchFrames);
  }
}

TEST(KniveHolderTest, APickMidPhaseKeepsTheRunningPhaseAndItsLengthsApplyFromTheNextSwitch) {
  std::vector<KniveWeaponData> rows = Rows(1.0f, 1.0f);
  rows[1].duration = 0.5f;
  rows[1].cooldown = 0.25f;
  KniveWorld knives(rows);
  std::vector<int> switches;
  bool wasCooldown = false;
  for (int frame = 1; frame <= 13; ++frame) {
    if (frame == 3) {
      knives.Holder().level = 1;
      knives.Holder().CopyRow(rows[1]);
    }
    knives.Frame(DT);
    if (knives.Holder().isCooldown != wasCooldown) switches.push_back(frame);
    wasCooldown = knives.Holder().isCooldown;
  }
  // The first out phase keeps its second; then in 0.25 s, out 0.5 s, in 0.25 s.
  EXPECT_EQ(switches, (std::vector<int>{6, 8, 11, 13}));
}

TEST(KniveHolderTest, ABladeAddedOnTheUpdateThatSwitchesThePhaseJoinsTheNewPhase) {
  KniveWorld knives(Rows(10.0f, 10.0f));
  knives.Frame(DT);
  knives.Frame(DT);
  ASSERT_EQ(knives.Blades().size(), 1u);

  // A pick raises the wanted count with a quarter second left of the out phase.
  knives.Holder().kniveNo = 2;
  knives.Holder().countTime = DT;
  knives.Frame(DT);  // records the second blade; the clock reaches 0
  knives.Frame(DT);  // the blade lands, the ring grows and the phase switches to in
  ASSERT_TRUE(knives.Holder().isCooldown);
  for (int frame = 0; frame < 10; ++frame) {
    knives.Frame(DT);
    for (const ecs::Entity blade : knives.Blades()) EXPECT_FALSE(knives.Knive(blade).isActive) << "frame " << frame;
  }
  ExpectRing(knives, 2);
}

TEST(KniveHolderTest, AtLevelFiveEveryBladeIsSwappedOnceForUpgradeBladesThatStayOut) {
  const std::vector<KniveWeaponData> rows = Rows(1.0f, 1.0f);
  KniveWorld knives(rows, 4);
  for (int frame = 0; frame < 7; ++frame) knives.Frame(DT);
  const std::vector<ecs::Entity> old = knives.Blades();
  ASSERT_EQ(old.size(), 5u);

  // The pick at level 4 copies row 5.
  knives.Holder().level = 5;
  knives.Holder().CopyRow(rows[5]);
  knives.Frame(DT);
  EXPECT_EQ(knives.Holder().level, KniveHolderProperties::UPGRADED_LEVEL);
  knives.Frame(DT);
  for (const ecs::Entity e : old) EXPECT_FALSE(knives.world.Exists(e));
  const std::vector<ecs::Entity> upgrades = knives.Blades();
  ASSERT_EQ(upgrades.size(), 6u);
  ExpectRing(knives, 6);

  const float clock = knives.Holder().countTime;
  for (int frame = 0; frame < 40; ++frame) knives.Frame(DT);
  EXPECT_EQ(knives.Blades(), upgrades);  // swapped once only
  EXPECT_EQ(knives.Holder().countTime, clock);
  for (const ecs::Entity e : upgrades) {
    EXPECT_TRUE(knives.world.HasComponent<UpgradeMark>(e));
    EXPECT_TRUE(knives.Knive(e).isActive);
    EXPECT_EQ(knives.Knive(e).damage, rows[5].damage * KniveWorld::PLAYER_DAMAGE);
    EXPECT_EQ(knives.Knive(e).size, rows[5].size);
  }
}

TEST(KniveHolderTest, RecordsForBladesTheSwapDestroyedDoNothingWhenTheyPlayBack) {
  const std::vector<KniveWeaponData> rows = Rows(1.0f, 1.0f);
  KniveWorld knives(rows, 1);
  for (int frame = 0; frame < 4; ++frame) knives.Frame(DT);
  const std::vector<ecs::Entity> old = knives.Blades();
  ASSERT_EQ(old.size(), 2u);
  knives.Holder().level = 5;
  knives.Holder().CopyRow(rows[5]);
  knives.Frame(DT);  // the swap is recorded; the old blades still stand

  // A damage pick between frames re-lays the children it still sees.
  ecs::CommandBuffer ecb =
      knives.world.GetExistingSystem<ecs::BeginSimulationCommandBufferSystem>().CreateCommandBuffer();
  KniveHolderAspect::Find(knives.world).LayOut(old, 9.0f, false, ecb);
  const uint64_t ignoredBefore = knives.world.IgnoredCommandCount();
  const uint32_t entitiesBefore = knives.world.EntityCount();
  knives.Frame(DT);

  EXPECT_EQ(knives.world.IgnoredCommandCount() - ignoredBefore, old.size());
  EXPECT_EQ(knives.world.EntityCount(), entitiesBefore - 2 + 6);
  for (const ecs::Entity e : knives.Blades()) EXPECT_TRUE(knives.Knive(e).isActive);
}

}  // namespace
