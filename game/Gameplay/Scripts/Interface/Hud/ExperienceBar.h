#pragma once
// The player's experience towards the next level. At most one level is gained per orb: a surplus
// that already covers the next need waits for the next orb (the bar then shows above full).
#include <cstdint>

struct ExperienceBar {
  static constexpr int32_t FIRST_NEED = 5;

  float exp = 0.0f;
  int32_t maxExp = FIRST_NEED;
  int32_t level = 1;

  // True when this experience completes the level.
  bool Add(float expBonus);
  float Fill() const { return exp / static_cast<float>(maxExp); }
};
