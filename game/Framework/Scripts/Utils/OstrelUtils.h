#pragma once
// Number texts for counters: chips with group separators, coins shortened to K and M.
#include <string>

class OstrelUtils {
 public:
  // Rounded to a whole number, with "," between groups of three, at least two digits ("05").
  static std::string FormatChip(float chip);
  // 2000000 -> "2M", 1234567 -> "1.23M" (truncated to two decimals), 1050 -> "1.05K",
  // 12345 -> "12.345K" (not truncated), 999 -> "999", 1234.3 -> "1.2343K". Worked from the
  // value's shortest decimal that reads back as the same float, so its binary rounding never
  // shows ("0.1", not "0.10000000149011612").
  static std::string FormatCoin(float coin);
};
