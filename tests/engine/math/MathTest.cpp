/*
 * Checks math helpers against values worked out by hand: the length at which SafeNormalize gives
 * up and returns zero, and the component order and turning direction of the quaternion helpers.
 */
#include "engine/math/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(MathTest, SafeNormalizeGivesZeroAtOrBelowTheSmallestNormalSquaredLength) {
  // 2^-126 is the smallest normal float. The two inputs pin the side the limit falls on: a squared
  // length equal to it gives zero, a larger one normalizes to 1.
  const float atLimit = std::ldexp(1.0f, -63);    // squared length exactly 2^-126
  const float aboveLimit = std::ldexp(1.0f, -62); // squared length 2^-124
  struct Case {
    float2 in;
    float2 expected;
  };
  const std::vector<Case> cases = {
      {{3.0f, 4.0f}, {0.6f, 0.8f}},
      {{0.0f, -2.0f}, {0.0f, -1.0f}},
      {{0.0f, 0.0f}, {0.0f, 0.0f}},
      {{1e-20f, 0.0f}, {0.0f, 0.0f}},  // squared length underflows to zero
      {{atLimit, 0.0f}, {0.0f, 0.0f}},
      {{aboveLimit, 0.0f}, {1.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in.x << ", " << c.in.y);
    const float2 out = math::SafeNormalize(c.in);
    EXPECT_FLOAT_EQ(out.x, c.expected.x);
    EXPECT_FLOAT_EQ(out.y, c.expected.y);
    const float3 out3 = math::SafeNormalize(float3(c.in, 0.0f));
    EXPECT_FLOAT_EQ(out3.x, c.expected.x);
    EXPECT_FLOAT_EQ(out3.y, c.expected.y);
    EXPECT_FLOAT_EQ(out3.z, 0.0f);
  }
}

TEST(MathTest, QuaternionTakesComponentsInXyzwOrder) {
  const quaternion q = math::Quaternion(0.1f, 0.2f, 0.3f, 0.9f);
  EXPECT_FLOAT_EQ(q.x, 0.1f);
  EXPECT_FLOAT_EQ(q.y, 0.2f);
  EXPECT_FLOAT_EQ(q.z, 0.3f);
  EXPECT_FLOAT_EQ(q.w, 0.9f);

  const float3 right(1.0f, 0.0f, 0.0f);
  const float3 left = math::FacingLeft() * right;
  EXPECT_NEAR(left.x, -1.0f, 1e-6f);
  EXPECT_NEAR(left.y, 0.0f, 1e-6f);
  EXPECT_NEAR(left.z, 0.0f, 1e-6f);
  const float3 same = math::IdentityRotation() * right;
  EXPECT_FLOAT_EQ(same.x, 1.0f);

  // A quarter turn takes +x to +y, so positive angles turn counter-clockwise with y up. The float
  // half pi is not exact, hence the tolerance.
  const float3 up = math::RotateZ(glm::half_pi<float>()) * right;
  EXPECT_NEAR(up.x, 0.0f, 1e-6f);
  EXPECT_NEAR(up.y, 1.0f, 1e-6f);
}
