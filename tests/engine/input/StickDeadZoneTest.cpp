/*
 * Checks that input::ApplyStickDeadZone rescales the length of a stick vector and keeps its
 * direction: zero up to a length of 0.125, then rising linearly to 1 at 0.925, and no further
 * beyond that. A table of inputs and results runs through one parameterized test, and a separate
 * test looks just past the lower edge.
 */
#include "engine/input/StickDeadZone.h"

#include <gtest/gtest.h>

namespace {

struct DeadZoneCase {
  const char* name;
  float2 raw;
  float2 expected;
};

class StickDeadZoneTest : public testing::TestWithParam<DeadZoneCase> {};

TEST_P(StickDeadZoneTest, RescalesRadially) {
  const float2 value = input::ApplyStickDeadZone(GetParam().raw);
  EXPECT_NEAR(value.x, GetParam().expected.x, 1e-6f);
  EXPECT_NEAR(value.y, GetParam().expected.y, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StickDeadZoneTest,
    testing::Values(
        DeadZoneCase{"Rest", float2(0.0f), float2(0.0f)},
        DeadZoneCase{"JustBelow", float2(0.1249f, 0.0f), float2(0.0f)},
        DeadZoneCase{"AtTheEdge", float2(0.125f, 0.0f), float2(0.0f)},
        DeadZoneCase{"AtTheEdgeDown", float2(0.0f, -0.125f), float2(0.0f)},
        // Radial, not per axis: each axis under the edge, the length over it.
        DeadZoneCase{"RadialNotPerAxis", float2(0.1f, 0.1f), float2(0.0145147f, 0.0145147f)},
        DeadZoneCase{"HalfwayUp", float2(0.525f, 0.0f), float2(0.5f, 0.0f)},
        DeadZoneCase{"FullLengthKeepsDirection", float2(-0.6f, 0.8f), float2(-0.6f, 0.8f)},
        DeadZoneCase{"AtTheTop", float2(0.925f, 0.0f), float2(1.0f, 0.0f)},
        DeadZoneCase{"AboveTheTop", float2(0.0f, -0.99f), float2(0.0f, -1.0f)}),
    [](const testing::TestParamInfo<DeadZoneCase>& p) { return p.param.name; });

TEST(StickDeadZone, JustAboveTheEdgeMovesInTheStickDirection) {
  // The input is 0.001 past the edge, which over the 0.8 wide range gives about 0.00125; output
  // that jumped straight to 0.126 would break the upper bound.
  const float2 value = input::ApplyStickDeadZone(float2(0.0f, 0.126f));
  EXPECT_GT(value.y, 0.0f);
  EXPECT_LT(value.y, 0.01f);
  EXPECT_EQ(value.x, 0.0f);
}

}  // namespace
