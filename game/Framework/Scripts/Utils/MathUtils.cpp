/*
 * Stateless helpers for geometry, rounding, hashing and passwords; a password's own generator is
 * seeded from the shared one. The direction functions work in degrees and meet in TangentTurn,
 * which adds a multiple of a normal to the vector and normalises the sum. Unit guards that last
 * step against near-zero lengths.
 */
#include "Framework/Scripts/Utils/MathUtils.h"

#include <cmath>
#include <climits>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Sha256.h"
#include "engine/render/Utf8.h"

namespace {

constexpr float SHORTEST = 0.00001f;

float3 Unit(float3 v) {
  const float length = glm::length(v);
  return length > SHORTEST ? v / length : float3(0.0f);
}

}  // namespace

std::string MathUtils::PasswordGenerator(int passwordLength, bool strongPassword) {
  static constexpr std::string_view LETTERS = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNOPQRSTUVWXYZ0123456789";
  static constexpr std::string_view MARKS = "!#$%&'()*+,-./:;<=>?@[\\]_";
  core::Random generator(static_cast<std::uint64_t>(core::Random::Shared().Range(1, INT_MAX)));
  std::string password;
  for (int i = 0; i < passwordLength; ++i) {
    const bool mark = strongPassword && i % generator.Range(3, passwordLength) == 0;
    const std::string_view from = mark ? MARKS : LETTERS;
    password += from[static_cast<std::size_t>(generator.Range(0, static_cast<int>(from.size())))];
  }
  return password;
}

std::string MathUtils::getHashSha256(std::string_view text) {
  std::vector<unsigned char> utf16;
  const auto put = [&](char32_t unit) {
    utf16.push_back(static_cast<unsigned char>(unit & 0xFF));
    utf16.push_back(static_cast<unsigned char>((unit >> 8) & 0xFF));
  };
  for (const char32_t c : render::DecodeUtf8(text)) {
    if (c < 0x10000) {
      put(c);
    } else {
      // Code points above 0xFFFF become a surrogate pair: U+1F600 leaves 0xF600, which gives
      // 0xD83D and 0xDE00, stored as bytes 3D D8 00 DE.
      put(0xD800 + ((c - 0x10000) >> 10));
      put(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return core::Sha256Hex(utf16);
}

float MathUtils::Max(std::span<const float> values) {
  float largest = 0.0f;
  for (const float v : values) largest = std::max(largest, v);
  return largest;
}

// Degrees about z from the x and y parts alone: from (0, 0) to (0, 2) is 90, so an offset of -90
// gives 0.
float3 MathUtils::Angle(float3 from, float3 to, float offset) {
  return {0.0f, 0.0f, std::atan2(to.y - from.y, to.x - from.x) * math::RAD_TO_DEG + offset};
}

// Negative values are floored first and then cut toward zero: (-1234.5, 2) goes to -1235, -12 and
// finally -1200.
int MathUtils::RoundValue(float value, int numZero) {
  int n = static_cast<int>(std::floor(value));
  if (numZero <= 0) return n;
  for (int i = 0; i < numZero; ++i) n /= 10;
  for (int i = 0; i < numZero; ++i) n *= 10;
  return n;
}

// For a nonzero direction the point lies length(direction) + distance - 1 along it, which equals
// distance when direction has unit length.
float3 MathUtils::GetPointDistanceFromObject(float distance, float3 direction, float3 fromPoint) {
  return fromPoint + direction + (distance - 1.0f) * Unit(direction);
}

float2 MathUtils::GetPointCut(float2 u1, float2 p1, float2 u2, float2 p2) {
  const float a = u1.x * u2.y - u1.y * u2.x;
  if (a == 0.0f) return float2(0.0f);
  // Each line is written as u.y * x - u.x * y = c and the pair solved by Cramer's rule. Directions
  // (1, 0) through (0, 2) and (0, 1) through (3, 0) give a = 1, c1 = -2, c2 = 3 and the point (3,
  // 2).
  const float c1 = u1.y * p1.x - u1.x * p1.y;
  const float c2 = u2.y * p2.x - u2.x * p2.y;
  return {(u1.x * c2 - u2.x * c1) / a, (u1.y * c2 - u2.y * c1) / a};
}

bool MathUtils::LineLineIntersection(float3& intersection, float3 linePoint1, float3 lineVec1, float3 linePoint2,
                                     float3 lineVec2) {
  const float3 w = linePoint2 - linePoint1;
  const float3 c = glm::cross(lineVec1, lineVec2);
  const float crossSquared = glm::dot(c, c);
  // The first test asks that the lines share a plane, the second that they are not parallel. Both
  // limits are absolute, so the lengths of the direction vectors affect them.
  if (std::fabs(glm::dot(w, c)) < 0.0001f && crossSquared > 0.0001f) {
    // s is not limited to 0..1, so the crossing may lie beyond either vector's end.
    const float s = glm::dot(glm::cross(w, lineVec2), c) / crossSquared;
    intersection = linePoint1 + s * lineVec1;
    return true;
  }
  intersection = float3(0.0f);
  return false;
}

float3 MathUtils::RotateAround(float3 p1, float3 pivotPoint, float3 axis, float angle) {
  const quaternion turn = glm::angleAxis(glm::radians(angle), glm::normalize(axis));
  return pivotPoint + turn * (p1 - pivotPoint);
}

namespace {

// The unit vector of d + p + (t - 1) x unit(p): d turned toward p by atan(t).
float3 TangentTurn(float3 d, float3 p, float t) { return Unit(d + p + (t - 1.0f) * Unit(p)); }

// The quarter turns, exactly; none for any other angle.
std::optional<float3> QuarterTurn(float3 vectorP, float angle) {
  const float r = std::sqrt(vectorP.x * vectorP.x + vectorP.y * vectorP.y);
  if (angle == 90.0f) return r > SHORTEST ? float3(vectorP.y, -vectorP.x, 0.0f) / r : float3(0.0f);
  // These two keep vectorP's length, while the 90 case returns a unit vector.
  if (angle == 0.0f) return vectorP;
  if (angle == 180.0f) return -vectorP;
  if (angle == 360.0f) return r > SHORTEST ? float3(-vectorP.y, vectorP.x, 0.0f) / r : float3(0.0f);
  return std::nullopt;
}

// The sign of angle is dropped. For (1, 0) and 45 the tangent is 1 and the result (0.71, -0.71), a
// clockwise turn.
float3 RightHandTurn(float3 vectorP, float angle) {
  return TangentTurn(vectorP, float3(vectorP.y, -vectorP.x, 0.0f), std::tan(std::fabs(angle) / math::RAD_TO_DEG));
}

// Takes off one turn at most: 450 gives 90, and exactly 360 stays.
float ReduceOnce(float angle) { return angle > 360.0f ? angle - 360.0f : angle; }

}  // namespace

float3 MathUtils::GetDirectionFromAngle(float3 vectorP, float angle, float3 /*positionStart*/) {
  if (const auto quarter = QuarterTurn(vectorP, angle)) return *quarter;
  return RightHandTurn(vectorP, ReduceOnce(angle));
}

float3 MathUtils::GetDirectionFromAngle_2(float3 vectorP, float angle, float3 /*positionStart*/) {
  if (const auto quarter = QuarterTurn(vectorP, angle)) return *quarter;
  const float reduced = ReduceOnce(angle);
  // The tangent repeats every 180 degrees, so the far half needs the reversed vector: (1, 0) at
  // 135 becomes (-1, 0) with tangent -1, giving (-0.71, -0.71).
  if (reduced > 90.0f && reduced < 270.0f) vectorP = -vectorP;
  return RightHandTurn(vectorP, reduced);
}

// The sign of angle counts here: for (1, 0), 45 gives (0.71, 0.71) and -45 gives (0.71, -0.71).
float3 MathUtils::GetDirectionFromAngle_3(float3 vectorP, float angle, float3 /*positionStart*/) {
  const float3 p(-vectorP.y, vectorP.x, 0.0f);
  const float r = std::sqrt(vectorP.x * vectorP.x + vectorP.y * vectorP.y);
  return TangentTurn(vectorP, p, r * std::tan(angle / math::RAD_TO_DEG));
}
