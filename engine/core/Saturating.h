#pragma once
// Counts that stop at the ends of int instead of wrapping round: a count kept for years, or a
// stored value edited up to the top, must never turn into its opposite.
#include <cmath>
#include <limits>

namespace core {

constexpr int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

// A float truncated toward zero as a cast does, held inside int's range; NaN gives 0.
inline int SaturatingInt(float value) {
  if (std::isnan(value)) return 0;
  // 2^31 is the first float above int's range; every float below it converts exactly.
  constexpr float LIMIT = 2147483648.0f;
  if (value >= LIMIT) return std::numeric_limits<int>::max();
  if (value < -LIMIT) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace core
