#include "Framework/Scripts/Utils/StringUtils.h"

#include <algorithm>

std::vector<std::string> StringUtils::SplitString(std::string_view text) {
  std::vector<std::string> parts;
  for (const char c : text) {
    const bool mark = c == ',' || c == '.' || c == ':' || c == '!';
    if (!mark) {
      parts.emplace_back(1, c);
    } else if (!parts.empty()) {
      parts.back() += c;
    }
  }
  return parts;
}

std::string StringUtils::RemoveEnter(std::string_view text) {
  std::string kept;
  std::copy_if(text.begin(), text.end(), std::back_inserter(kept), [](char c) { return c != '\n'; });
  return kept;
}

std::string StringUtils::Reverse(std::string_view text) { return std::string(text.rbegin(), text.rend()); }
