#pragma once
// Geometry and number helpers. Degenerate inputs give zero vectors (and false), never a failure.
#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/math/Math.h"

class MathUtils {
 public:
  // Letters and digits without the easily confused l and I; with strongPassword, marks at
  // positions divisible by a number drawn anew for each position (so always at position 0).
  static std::string PasswordGenerator(int passwordLength, bool strongPassword);
  // SHA-256 of the text as UTF-16 little-endian, in 64 lower-case hexadecimal digits.
  static std::string getHashSha256(std::string_view text);
  // Moves the element at oldIndex to newIndex; those between shift one place toward the gap.
  template <class T>
  static void ShiftElement(std::span<T> array, int oldIndex, int newIndex) {
    if (oldIndex == newIndex) return;
    auto from = array.begin() + oldIndex;
    auto to = array.begin() + newIndex;
    if (oldIndex < newIndex) {
      std::rotate(from, from + 1, to + 1);
    } else {
      std::rotate(to, from, from + 1);
    }
  }
  // The largest value, never below 0.
  static float Max(std::span<const float> values);
  static float3 Angle(float3 from, float3 to, float offset);
  static int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
  // Floor, then the last numZero digits set to 0 (dividing toward zero): (1234.9, 2) -> 1200.
  static int RoundValue(float value, int numZero);
  static float3 GetPointDistanceFromObject(float distance, float3 direction, float3 fromPoint);
  // Where two 2-D lines, each a direction and a point, cross; (0, 0) when they are parallel.
  static float2 GetPointCut(float2 u_d1, float2 pointIn_d1, float2 u_d2, float2 pointIn_d2);
  static bool LineLineIntersection(float3& intersection, float3 linePoint1, float3 lineVec1, float3 linePoint2,
                                   float3 lineVec2);
  static float3 RotateAround(float3 p1, float3 pivotPoint, float3 axis, float angle);
  // A direction turned from vectorP by an angle in degrees, by the tangent construction; the
  // quarter turns are exact. positionStart cancels out.
  static float3 GetDirectionFromAngle(float3 vectorP, float angle, float3 positionStart);
  // As above, with vectorP reversed for a reduced angle strictly between 90 and 270.
  static float3 GetDirectionFromAngle_2(float3 vectorP, float angle, float3 positionStart);
  // The tangent construction for every angle, about the left-hand normal.
  static float3 GetDirectionFromAngle_3(float3 vectorP, float angle, float3 positionStart);
};
