/*
 * Checks that draws repeat for a seed and stay within their bounds, which are half-open for
 * integers and closed for floats.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using core::Random;

TEST(RandomTest, SameSeedGivesSameDraws) {
  Random a(42);
  Random b(42);
  Random c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const float x = a.Range(-5.0f, 5.0f);
    EXPECT_EQ(x, b.Range(-5.0f, 5.0f));
    differs = differs || x != c.Range(-5.0f, 5.0f);
  }
  EXPECT_TRUE(differs);
}

TEST(RandomTest, UnitFloatReachesBothBounds) {
  EXPECT_EQ(Random::UnitFloat(0u), 0.0f);
  EXPECT_EQ(Random::UnitFloat(0xFFFFFFFFu), 1.0f);
  EXPECT_LT(Random::UnitFloat(0xFFFFFEFFu), 1.0f);
}

TEST(RandomTest, IntegersStayInHalfOpenRangeAndCoverIt) {
  Random random(7);
  std::array<int, 4> counts{};
  for (int i = 0; i < 40000; ++i) {
    const int v = random.Range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    ++counts[static_cast<std::size_t>(v - 3)];
  }
  // 40000 draws over four values average 10000 each; the fixed seed keeps the counts the same from
  // run to run.
  for (int count : counts) EXPECT_NEAR(count, 10000, 500);
  // An empty or reversed integer range gives its first argument.
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(RandomTest, FloatsStayInsideEvenWhenBoundsRound) {
  Random random(11);
  for (int i = 0; i < 10000; ++i) {
    const float v = random.Range(0.1f, 0.3f);
    ASSERT_GE(v, 0.1f);
    ASSERT_LE(v, 0.3f);
    // Float bounds may come in either order; the draw still falls between them.
    const float reversed = random.Range(2.0f, -2.0f);
    ASSERT_GE(reversed, -2.0f);
    ASSERT_LE(reversed, 2.0f);
  }
}

}  // namespace
