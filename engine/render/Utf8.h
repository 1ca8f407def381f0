#pragma once
// UTF-8 text to code points and back; a malformed byte becomes U+FFFD and decoding goes on.
#include <string>
#include <string_view>

namespace render {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

std::u32string DecodeUtf8(std::string_view utf8);
// One code point's bytes; one beyond U+10FFFF is written as U+FFFD.
std::string EncodeUtf8(char32_t codePoint);

}  // namespace render
