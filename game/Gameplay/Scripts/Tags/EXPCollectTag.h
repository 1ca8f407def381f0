#pragma once
#include "engine/math/Math.h"

// An orb flying into the player: first out to `outPos` (2 units beyond it, away from the player),
// then in. `outPos` with x and y both 0 means the leg is not chosen yet.
struct EXPCollectTag {
  float exp = 0.0f;
  bool isOut = false;
  float3 outPos{0.0f};
};
