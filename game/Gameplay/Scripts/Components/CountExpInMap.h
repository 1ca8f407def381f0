#pragma once
#include <cstdint>

// Counted experience orbs on the field, for the enemies' 400-orb limit. Raised for each counted
// orb made (the starting orbs, and drops while below the limit), lowered when one is collected;
// orbs dropped at the limit carry UncountedExpTag and touch it neither way. Changed only by single
// increments and decrements, never by storing back a copied value.
struct CountExpInMap {
  static constexpr int32_t ORB_LIMIT = 400;

  int32_t expCount = 0;
};
