#pragma once
#include "engine/math/Math.h"

// The movement input of the current frame (x right, y up), on the player only.
struct InputValue {
  float2 Value{0.0f};
};
