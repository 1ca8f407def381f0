#pragma once
// Radial dead zone of a stick. Raw sticks never rest at exactly zero, and the player moves at
// full speed for any non-zero input, so the rest noise has to read as exactly zero.
//
// Curve, on the magnitude m of the raw value (direction kept):
//   m <= MIN            -> 0
//   MIN < m < MAX       -> (m - MIN) / (MAX - MIN), linear
//   m >= MAX            -> 1
// MAX below 1 lets worn sticks, and diagonals of square gates, still reach a full push.
#include "engine/math/Math.h"

namespace input {

inline constexpr float STICK_DEAD_ZONE_MIN = 0.125f;
inline constexpr float STICK_DEAD_ZONE_MAX = 0.925f;

inline float2 ApplyStickDeadZone(float2 raw) {
  const float magnitude = glm::length(raw);
  if (magnitude <= STICK_DEAD_ZONE_MIN) return float2(0.0f);
  const float scaled =
      magnitude >= STICK_DEAD_ZONE_MAX
          ? 1.0f
          : (magnitude - STICK_DEAD_ZONE_MIN) / (STICK_DEAD_ZONE_MAX - STICK_DEAD_ZONE_MIN);
  return raw * (scaled / magnitude);
}

}  // namespace input
