/*
 * Splitting and reversing decode to code points first, so multi-byte characters stay whole;
 * removing line feeds can work on bytes, since that byte never occurs inside a UTF-8 sequence.
 */
#include "Framework/Scripts/Utils/StringUtils.h"

#include <algorithm>

#include "engine/render/Utf8.h"

std::vector<std::string> StringUtils::SplitString(std::string_view text) {
  std::vector<std::string> parts;
  for (const char32_t c : render::DecodeUtf8(text)) {
    const bool mark = c == U',' || c == U'.' || c == U':' || c == U'!';
    if (!mark) {
      parts.push_back(render::EncodeUtf8(c));
    } else if (!parts.empty()) {
      // The four marks are ASCII, so one char holds them: "a,b." gives "a," and "b.".
      parts.back() += static_cast<char>(c);
    }
  }
  return parts;
}

std::string StringUtils::RemoveEnter(std::string_view text) {
  std::string kept;
  std::copy_if(text.begin(), text.end(), std::back_inserter(kept), [](char c) { return c != '\n'; });
  return kept;
}

std::string StringUtils::Reverse(std::string_view text) {
  const std::u32string codePoints = render::DecodeUtf8(text);
  std::string reversed;
  reversed.reserve(text.size());
  for (auto c = codePoints.rbegin(); c != codePoints.rend(); ++c) reversed += render::EncodeUtf8(*c);
  return reversed;
}
