/*
 * Pins down the arithmetic helpers for experience, collision filters, fans of shots, and turns and
 * points about the Z axis. Most tests walk a table of inputs and worked results, with SCOPED_TRACE
 * naming the row that fails. Angles are in degrees, start on plus X and grow towards plus Y, and
 * float results are compared through the small helpers at the top.
 */
#include "Gameplay/Scripts/Others/QLMCaculate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

// Fits components of about unit size. Angles in degrees get 1e-3 instead, since neighbouring
// floats near 300 are already about 3e-5 apart.
constexpr float TOLERANCE = 1e-5f;
const float3 RIGHT(1.0f, 0.0f, 0.0f);

// glm::angleAxis expects radians and an axis of unit length, so the degrees are converted here and
// callers pass unit axes.
quaternion AboutAxis(float degrees, float3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }
quaternion AboutZ(float degrees) { return AboutAxis(degrees, float3(0.0f, 0.0f, 1.0f)); }

// A shot must be a pure turn about Z pointing at `degrees`.
void ExpectTurnAboutZ(const quaternion& shot, float degrees) {
  // Zero x and y rule out any tilt. The heading is then compared by cosine and sine rather than by
  // angle, so 192.5 and -167.5 degrees count as the same direction, and so do a quaternion and its
  // negative.
  EXPECT_NEAR(shot.x, 0.0f, TOLERANCE);
  EXPECT_NEAR(shot.y, 0.0f, TOLERANCE);
  const float3 heading = shot * RIGHT;
  EXPECT_NEAR(heading.x, std::cos(glm::radians(degrees)), TOLERANCE) << degrees;
  EXPECT_NEAR(heading.y, std::sin(glm::radians(degrees)), TOLERANCE) << degrees;
  EXPECT_NEAR(heading.z, 0.0f, TOLERANCE);
}

void ExpectNear(const float3& actual, const float3& expected) {
  EXPECT_NEAR(actual.x, expected.x, TOLERANCE);
  EXPECT_NEAR(actual.y, expected.y, TOLERANCE);
  EXPECT_NEAR(actual.z, expected.z, TOLERANCE);
}

}  // namespace

TEST(QLMCaculateTest, ExperienceCurveSteepensAfterLevelsTwentyAndForty) {
  struct Case {
    int level;
    int exp;
  };
  // Up to level 20 each level adds 10: 5 + 19 * 10 = 195. From 21 to 40 the ends fit 13 per level:
  // 265 + 19 * 13 = 512. Levels of zero and below are not clamped but follow the first line down,
  // so -3 gives -35.
  for (const Case& c : {Case{1, 5}, Case{20, 195}, Case{21, 265}, Case{40, 512}, Case{41, 645},
                        Case{0, -5}, Case{-3, -35}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(QLMCaculate::CaculateExpNextLevel(c.level), c.exp);
  }
}

TEST(QLMCaculateTest, LayerMaskBecomesBothSidesOfTheFilter) {
  // The mask goes unchanged into both of the first two values, and the third stays 0.
  EXPECT_EQ(QLMCaculate::LayerMaskToFilter(0b101u), (physics::CollisionFilter{0b101u, 0b101u, 0}));
  EXPECT_EQ(QLMCaculate::LayerMaskToFilter(0xFFFFFFFFu),
            (physics::CollisionFilter{0xFFFFFFFFu, 0xFFFFFFFFu, 0}));
}

TEST(QLMCaculateTest, FanSpreadsShotsSymmetricallyAboutTheGunHeading) {
  struct Case {
    float gun;
    float angleWide;
    int count;
    std::vector<float> offsets;
  };
  std::vector<float> ring;
  // Twenty shots over 360 degrees are 18 apart, from -171 to 171. The last and the first are 18
  // apart too, so no two shots of a full ring coincide.
  for (float offset = -171.0f; offset <= 171.0f; offset += 18.0f) ring.push_back(offset);
  // The width is cut into count equal slices with a shot in the middle of each. For 90 degrees and
  // 4 shots a slice is 22.5, so the first offset is -45 + 11.25 = -33.75 and the rest follow in
  // steps of 22.5.
  const std::vector<Case> cases = {
      {0.0f, 90.0f, 1, {0.0f}},
      {45.0f, 360.0f, 1, {0.0f}},  // one shot follows the gun whatever the width
      {0.0f, 90.0f, 2, {-22.5f, 22.5f}},
      {0.0f, 90.0f, 3, {-30.0f, 0.0f, 30.0f}},
      {0.0f, 90.0f, 4, {-33.75f, -11.25f, 11.25f, 33.75f}},
      {0.0f, 360.0f, 20, ring},
      {-90.0f, 90.0f, 3, {-30.0f, 0.0f, 30.0f}},
      {170.0f, 90.0f, 2, {-22.5f, 22.5f}},  // across the wrap at 180
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gun " << c.gun << " wide " << c.angleWide << " count "
                                    << c.count);
    const std::vector<quaternion> shots =
        QLMCaculate::GetDirectionShoot(AboutZ(c.gun), c.angleWide, c.count);
    ASSERT_EQ(shots.size(), c.offsets.size());
    for (std::size_t i = 0; i < shots.size(); ++i) ExpectTurnAboutZ(shots[i], c.gun + c.offsets[i]);
  }
}

TEST(QLMCaculateTest, TiltedGunGivesShotsThatTurnAboutZOnly) {
  const float3 xAxis(1.0f, 0.0f, 0.0f);
  const float3 yAxis(0.0f, 1.0f, 0.0f);
  struct Case {
    const char* name;
    quaternion gun;
    float heading;
  };
  // The rightmost factor turns first, so the 60 degrees about Z can be recovered from under the
  // tilt. Facing left counts as heading 0, not 180: only the Z angle steers the shots.
  const std::vector<Case> cases = {
      {"tilted about X and Y", AboutAxis(30.0f, yAxis) * AboutAxis(20.0f, xAxis) * AboutZ(60.0f),
       60.0f},
      {"facing left", math::FacingLeft(), 0.0f},
      {"facing left, turned", math::FacingLeft() * AboutZ(-40.0f), 320.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(QLMCaculate::ZAngle(c.gun), c.heading, 1e-3f);
    const std::vector<quaternion> shots = QLMCaculate::GetDirectionShoot(c.gun, 60.0f, 2);
    ASSERT_EQ(shots.size(), 2u);
    ExpectTurnAboutZ(shots[0], c.heading - 15.0f);
    ExpectTurnAboutZ(shots[1], c.heading + 15.0f);
  }
}

TEST(QLMCaculateTest, ZAngleLiesInZeroToThreeSixty) {
  // The value just below zero is the hard one: adding 360 to it in float rounds to exactly 360,
  // which the half-open range excludes.
  for (float degrees : {0.0f, -1e-5f, -90.0f, 359.9f, 720.0f + 10.0f}) {
    SCOPED_TRACE(degrees);
    const float angle = QLMCaculate::ZAngle(AboutZ(degrees));
    EXPECT_GE(angle, 0.0f);
    EXPECT_LT(angle, 360.0f);
  }
  EXPECT_NEAR(QLMCaculate::ZAngle(AboutZ(-90.0f)), 270.0f, 1e-3f);
}

TEST(QLMCaculateTest, ShotCountOutsideTheUsableRange) {
  // A count of zero or less is no error and gives no shots. MAX_BULLET_COUNT itself is still
  // accepted, and one more throws.
  for (int count : {0, -1, -1000}) {
    SCOPED_TRACE(count);
    EXPECT_TRUE(QLMCaculate::GetDirectionShoot(AboutZ(0.0f), 90.0f, count).empty());
  }
  EXPECT_EQ(QLMCaculate::GetDirectionShoot(AboutZ(0.0f), 360.0f, QLMCaculate::MAX_BULLET_COUNT)
                .size(),
            static_cast<std::size_t>(QLMCaculate::MAX_BULLET_COUNT));
  EXPECT_THROW(
      QLMCaculate::GetDirectionShoot(AboutZ(0.0f), 360.0f, QLMCaculate::MAX_BULLET_COUNT + 1),
      std::invalid_argument);
}

TEST(QLMCaculateTest, RotationOfAVectorTurnsXTowardYAndKeepsZ) {
  ExpectNear(QLMCaculate::ApplyRotationToVector(RIGHT, 90.0f), float3(0.0f, 1.0f, 0.0f));
  ExpectNear(QLMCaculate::ApplyRotationToVector(float3(1.0f, 2.0f, 5.0f), 180.0f),
             float3(-1.0f, -2.0f, 5.0f));
  ExpectNear(QLMCaculate::ApplyRotationToVector(float3(0.0f, 3.0f, 0.0f), -90.0f),
             float3(3.0f, 0.0f, 0.0f));
}

TEST(QLMCaculateTest, PointsAroundStartOnPlusXAndGoCounterClockwise) {
  struct Case {
    float3 centre;
    float radius;
    int count;
    std::vector<float3> expected;
  };
  // The first point lies at centre.x + radius and the others follow in equal turns, with the
  // centre's z kept. With radius 2 and 3 points the second is at 120 degrees: 2 * cos = -1 and 2 *
  // sin = sqrt(3).
  const std::vector<Case> cases = {
      {float3(0.0f), 1.0f, 4,
       {float3(1, 0, 0), float3(0, 1, 0), float3(-1, 0, 0), float3(0, -1, 0)}},
      {float3(2.0f, 3.0f, 1.0f), 2.0f, 1, {float3(4.0f, 3.0f, 1.0f)}},
      {float3(0.0f, 0.0f, -2.0f), 2.0f, 3,
       {float3(2.0f, 0.0f, -2.0f), float3(-1.0f, std::sqrt(3.0f), -2.0f),
        float3(-1.0f, -std::sqrt(3.0f), -2.0f)}},
      {float3(5.0f), 1.0f, 0, {}},
      {float3(5.0f), 1.0f, -3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    const std::vector<float3> points =
        QLMCaculate::GetPositionListAround(c.centre, c.radius, c.count);
    ASSERT_EQ(points.size(), c.expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) ExpectNear(points[i], c.expected[i]);
  }
}
