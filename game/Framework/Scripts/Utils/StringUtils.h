#pragma once
// Small text helpers.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class StringUtils {
 public:
  static bool CheckNullOrEmpty(const std::optional<std::string>& str) { return !str || str->empty(); }
  // Characters are UTF-8 code points (a malformed byte reads as U+FFFD).
  // One entry per character, except that ',', '.', ':' and '!' join the entry before them (and
  // are dropped at the very start).
  static std::vector<std::string> SplitString(std::string_view text);
  // Without its line feeds (carriage returns stay).
  static std::string RemoveEnter(std::string_view text);
  static std::string Reverse(std::string_view text);
};
