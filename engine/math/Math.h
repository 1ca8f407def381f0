#pragma once
// Vector and quaternion types of the game (glm underneath) and the few helpers glm lacks.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using float2 = glm::vec2;
using float3 = glm::vec3;
using float4 = glm::vec4;
using float4x4 = glm::mat4;
using quaternion = glm::quat;

namespace math {

// Smallest normal float: a squared length not above it normalises to zero.
inline constexpr float FLT_MIN_NORMAL = 1.17549435e-38f;
// Degrees and radians, in the single-precision values the game's angles are worked with.
inline constexpr float RAD_TO_DEG = 57.29578f;
inline constexpr float DEG_TO_RAD = 0.017453292f;

inline float2 SafeNormalize(float2 v) {
  const float lengthSq = glm::dot(v, v);
  return lengthSq > FLT_MIN_NORMAL ? v / std::sqrt(lengthSq) : float2(0.0f);
}

inline float3 SafeNormalize(float3 v) {
  const float lengthSq = glm::dot(v, v);
  return lengthSq > FLT_MIN_NORMAL ? v / std::sqrt(lengthSq) : float3(0.0f);
}

// glm's constructor takes w first; the game writes quaternions as (x, y, z, w).
inline quaternion Quaternion(float x, float y, float z, float w) { return quaternion(w, x, y, z); }

inline quaternion IdentityRotation() { return quaternion(1.0f, 0.0f, 0.0f, 0.0f); }

// A half turn about Y: how a unit faces left.
inline quaternion FacingLeft() { return Quaternion(0.0f, 1.0f, 0.0f, 0.0f); }

inline quaternion RotateZ(float radians) {
  return glm::angleAxis(radians, float3(0.0f, 0.0f, 1.0f));
}

}  // namespace math
