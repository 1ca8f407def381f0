#pragma once
// Text of up to 29 UTF-8 bytes stored inline in 32 bytes (length, text, terminating zero), so it
// can sit inside a plain component. Longer text is refused with std::length_error rather than cut:
// a name that does not fit is a data fault to report, and a cut name would silently match nothing.
// Bytes past the length are always zero.
#include <compare>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace collections {

class FixedString32 {
 public:
  static constexpr int CAPACITY = 29;

  constexpr FixedString32() = default;

  // Throws std::length_error when `text` is longer than CAPACITY bytes.
  constexpr explicit FixedString32(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(CAPACITY)) {
      throw std::length_error("text \"" + std::string(text) + "\" is " +
                              std::to_string(text.size()) + " bytes; a FixedString32 holds " +
                              std::to_string(CAPACITY));
    }
    text.copy(_bytes, text.size());
    _length = static_cast<std::uint16_t>(text.size());
  }
  constexpr explicit FixedString32(const char* text) : FixedString32(std::string_view(text)) {}

  constexpr int Length() const { return _length; }
  constexpr bool IsEmpty() const { return _length == 0; }
  constexpr std::string_view View() const { return {_bytes, _length}; }
  constexpr operator std::string_view() const { return View(); }
  // Zero-terminated, for C interfaces.
  constexpr const char* CStr() const { return _bytes; }

  friend constexpr bool operator==(const FixedString32& a, const FixedString32& b) {
    return a.View() == b.View();
  }
  friend constexpr bool operator==(const FixedString32& a, std::string_view b) {
    return a.View() == b;
  }
  friend constexpr std::strong_ordering operator<=>(const FixedString32& a,
                                                    const FixedString32& b) {
    return a.View() <=> b.View();
  }
  friend constexpr std::strong_ordering operator<=>(const FixedString32& a, std::string_view b) {
    return a.View() <=> b;
  }

 private:
  std::uint16_t _length = 0;
  char _bytes[CAPACITY + 1]{};
};

static_assert(sizeof(FixedString32) == 32);

}  // namespace collections

template <>
struct std::hash<collections::FixedString32> {
  std::size_t operator()(const collections::FixedString32& s) const noexcept {
    return std::hash<std::string_view>{}(s.View());
  }
};
