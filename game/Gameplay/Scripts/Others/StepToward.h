#pragma once
// A straight step of at most `step` from `from` toward `to`: it lands on `to` when that is no
// farther, so nothing that homes on a point overshoots it or circles round it.
#include <glm/geometric.hpp>

#include "engine/math/Math.h"

inline float3 StepToward(float3 from, float3 to, float step) {
  const float3 d = to - from;
  const float length = glm::length(d);
  if (length <= step) return to;
  return from + d / length * step;
}
