#pragma once

// A free experience orb lying on the field, worth `exp`. Every orb with this tag is counted in
// CountExpInMap.
struct EXPTag {
  float exp = 0.0f;
};
