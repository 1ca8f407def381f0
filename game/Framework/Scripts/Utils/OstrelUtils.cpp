#include "Framework/Scripts/Utils/OstrelUtils.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

// The shortest text that reads back as the same float, in plain positional form: no trailing
// zeros, no separators, no exponent. It is what a person would write for the value, so 0.1
// reads "0.1", not the float's binary noise.
std::string Plain(float value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
  return std::string(text, end);
}

// `decimal` (digits with at most one point, no sign, more than `places` whole digits) divided by
// 10^places by moving its point; with `keptDecimals`, the fraction is cut (not rounded) to that
// many digits. No trailing zeros.
std::string ShiftPoint(const std::string& decimal, std::size_t places, std::optional<std::size_t> keptDecimals) {
  const std::size_t point = decimal.find('.');
  std::string whole = decimal.substr(0, point);
  const std::string fraction = point == std::string::npos ? "" : decimal.substr(point + 1);
  std::string shiftedFraction = whole.substr(whole.size() - places) + fraction;
  whole.resize(whole.size() - places);
  if (keptDecimals && shiftedFraction.size() > *keptDecimals) shiftedFraction.resize(*keptDecimals);
  while (!shiftedFraction.empty() && shiftedFraction.back() == '0') shiftedFraction.pop_back();
  return shiftedFraction.empty() ? whole : whole + "." + shiftedFraction;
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
  if (!std::isfinite(coin)) return Plain(coin);
  // An exact multiple of the unit leaves no fraction, so it reads as a whole number either way.
  if (coin >= 1'000'000.0f) return ShiftPoint(Plain(coin), 6, 2) + "M";
  if (coin >= 1'000.0f) return ShiftPoint(Plain(coin), 3, std::nullopt) + "K";
  return Plain(coin);
}
