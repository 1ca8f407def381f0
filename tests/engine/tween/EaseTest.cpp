/*
 * Checks the easing curves through tween::Evaluate, which takes a curve and a time from 0 to 1:
 * single points, both ends, and the peaks of two curves.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using tween::Ease;

struct Point {
  Ease ease;
  float t;
  float expected;
};

TEST(EaseTest, CurvesAtAFewPoints) {
  // Values follow from the curve formulas: InOutQuad at 0.75 is 1 - 2 * 0.25 * 0.25 = 0.875.
  const Point points[] = {
      {Ease::Linear, 0.25f, 0.25f},      {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InSine, 0.5f, 0.2928932f},
      {Ease::OutSine, 0.5f, 0.7071068f}, {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.2f, 0.3025f},  {Ease::OutElastic, 0.5f, 1.015625f},
  };
  for (const Point& p : points) {
    EXPECT_NEAR(tween::Evaluate(p.ease, p.t), p.expected, 1e-5f) << "ease " << static_cast<int>(p.ease) << " at " << p.t;
  }
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Walks the enum by number, so a curve is covered only if its value lies between 0 and that of
  // OutElastic. One added after it needs a new bound.
  for (int e = 0; e <= static_cast<int>(Ease::OutElastic); ++e) {
    const auto ease = static_cast<Ease>(e);
    EXPECT_NEAR(tween::Evaluate(ease, 0.0f), 0.0f, 1e-6f) << e;
    EXPECT_NEAR(tween::Evaluate(ease, 1.0f), 1.0f, 1e-6f) << e;
  }
}

TEST(EaseTest, OutBackOvershootsByAboutATenthAndBounceNeverDoes) {
  float backPeak = 0.0f;
  float bouncePeak = 0.0f;
  // Samples in steps of a thousandth, fine enough to find the peak within the tolerance below.
  for (int i = 0; i <= 1000; ++i) {
    const float t = static_cast<float>(i) / 1000.0f;
    backPeak = std::max(backPeak, tween::Evaluate(Ease::OutBack, t));
    bouncePeak = std::max(bouncePeak, tween::Evaluate(Ease::OutBounce, t));
  }
  EXPECT_NEAR(backPeak, 1.1f, 1e-3f);
  EXPECT_LE(bouncePeak, 1.0f + 1e-6f);
}

}  // namespace
