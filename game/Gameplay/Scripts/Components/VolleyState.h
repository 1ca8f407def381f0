#pragma once
// Where a volley holder (tomato, corn, banana) stands in its volleys: pause left before the next
// volley, gap left before the next shot, shots fired in the running volley and the enemies it
// has aimed at (by entity index). All zero or empty at conversion: the first update fires.
#include <cstdint>

#include "engine/collections/FixedList.h"

using VolleyTargets = collections::FixedList<int32_t, 15>;

struct VolleyState {
  float countTime = 0.0f;
  float count2ProjTime = 0.0f;
  int32_t countProjectile = 0;
  VolleyTargets targetSource;

  friend bool operator==(const VolleyState&, const VolleyState&) = default;
};
