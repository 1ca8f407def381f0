#include "Framework/Scripts/Utils/OstrelUtils.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// The shortest text that reads back as the same number: no trailing zeros, no separators.
std::string Plain(double value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

}  // namespace

std::string OstrelUtils::FormatChip(float chip) {
  const long long rounded = std::llround(static_cast<double>(chip));
  std::string digits = std::to_string(std::llabs(rounded));
  if (digits.size() < 2) digits = "0" + digits;
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return rounded < 0 ? "-" + grouped : grouped;
}

std::string OstrelUtils::FormatCoin(float coin) {
  const double value = static_cast<double>(coin);
  if (value >= 1'000'000.0) {
    if (std::fmod(value, 1'000'000.0) == 0.0) return Plain(value / 1'000'000.0) + "M";
    return Plain(std::floor(value * 100.0 / 1'000'000.0) / 100.0) + "M";
  }
  if (value >= 1'000.0) return Plain(value / 1'000.0) + "K";
  return Plain(value);
}
