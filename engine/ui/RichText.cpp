/*
 * Splits marked-up text into spans that each carry one style or one sprite. ParseRichText gathers
 * plain bytes until a mark, flushes them with the style on top of a stack, and lets MarkReader
 * change the stack or add a sprite span. Both work on the same span list and stack, so the flush
 * has to come before the mark is applied. A mark that is not understood stays in the text as
 * written.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <charconv>
#include <utility>

#include "engine/render/Utf8.h"

namespace ui {
namespace {

// One stack entry, holding the complete style in force and not just what its mark changed; the top
// entry is thus all a new span needs.
struct Style {
  float size = 0.0f;
  float sizeRatio = 1.0f;
  std::optional<float4> colour;
  // Set from string literals only, so the view outlives the parsed text.
  std::string_view mark;  // which mark opened it: "size" or "color"
};

// A sprite span never matches, which keeps text after a sprite from being joined onto it.
bool SameStyle(const RichSpan& span, const Style& style) {
  return span.sprite < 0 && span.size == style.size && span.sizeRatio == style.sizeRatio && span.colour == style.colour;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::string_view Unquote(std::string_view s) {
  // Without the length check a lone quote would match itself as both ends.
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) return s.substr(1, s.size() - 2);
  return s;
}

std::optional<float> ParseNumber(std::string_view s) {
  float value = 0.0f;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole string has to be used up, so "12px" fails. The negated comparison turns away NaN
  // along with negative numbers.
  if (error != std::errc() || end != s.data() + s.size() || !(value >= 0.0f)) return std::nullopt;
  return value;
}

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// What the parser does with one mark; false when the mark is not one it knows.
class MarkReader {
 public:
  MarkReader(std::vector<RichSpan>& out, std::vector<Style>& styles) : _out(out), _styles(styles) {}

  bool Apply(std::string_view mark) {
    // Names are compared exactly, with no trimming or case folding; only the value after the
    // equals sign may have spaces around it.
    if (mark == "/size" || mark == "/color") return Close(mark.substr(1));
    const std::size_t equals = mark.find('=');
    if (equals == std::string_view::npos) return false;
    const std::string_view name = mark.substr(0, equals);
    const std::string_view value = Unquote(Trim(mark.substr(equals + 1)));
    if (name == "sprite") return Sprite(value);
    if (name == "size") return Size(value);
    if (name == "color") return Colour(value);
    return false;
  }

 private:
  bool Sprite(std::string_view value) {
    int index = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
    if (error != std::errc() || end != value.data() + value.size() || index < 0) return false;
    // A sprite takes the size and colour in force but opens no style, so it has no closing mark.
    const Style& style = _styles.back();
    _out.push_back({U"", index, style.size, style.sizeRatio, style.colour});
    return true;
  }

  bool Size(std::string_view value) {
    Style style = _styles.back();
    if (!value.empty() && value.back() == '%') {
      const auto percent = ParseNumber(value.substr(0, value.size() - 1));
      if (!percent) return false;
      // Percentages multiply when nested: 50% inside 50% gives 0.25. A plain size starts again at
      // ratio 1, so 50% inside size 40 is kept as 40 with ratio 0.5.
      style.sizeRatio *= *percent / 100.0f;
    } else {
      const auto size = ParseNumber(value);
      if (!size) return false;
      style.size = *size;
      style.sizeRatio = 1.0f;
    }
    style.mark = "size";
    _styles.push_back(style);
    return true;
  }

  bool Colour(std::string_view value) {
    const auto colour = ParseMarkColour(value);
    if (!colour) return false;
    Style style = _styles.back();
    style.colour = colour;
    style.mark = "color";
    _styles.push_back(style);
    return true;
  }

  bool Close(std::string_view name) {
    // Looks for the innermost open mark of this name and stops before entry 0, the base style, so
    // styles.back() is valid at any time.
    for (std::size_t i = _styles.size(); i-- > 1;) {
      if (_styles[i].mark == name) {
        _styles.erase(_styles.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
      }
    }
    return true;  // a closing mark with nothing open is dropped, as it changes nothing
  }

  std::vector<RichSpan>& _out;
  std::vector<Style>& _styles;
};

}  // namespace

// Accepts the lower-case names below, or # with 3, 6 or 8 hex digits of either case; anything else
// gives null, which makes the caller keep the mark as text.
std::optional<float4> ParseMarkColour(std::string_view value) {
  static constexpr std::array<std::pair<std::string_view, float4>, 10> NAMES = {{
      {"black", float4(0, 0, 0, 1)},        {"white", float4(1, 1, 1, 1)},
      {"red", float4(1, 0, 0, 1)},          {"green", float4(0, 1, 0, 1)},
      {"blue", float4(0, 0, 1, 1)},         {"yellow", float4(1, 0.92f, 0.016f, 1)},
      {"orange", float4(1, 0.5f, 0, 1)},    {"purple", float4(0.63f, 0.13f, 0.94f, 1)},
      {"grey", float4(0.5f, 0.5f, 0.5f, 1)}, {"gray", float4(0.5f, 0.5f, 0.5f, 1)},
  }};
  for (const auto& [name, colour] : NAMES) {
    if (value == name) return colour;
  }
  if (value.empty() || value.front() != '#') return std::nullopt;
  const std::string_view hex = value.substr(1);
  // This check also keeps the digit loop within its eight places.
  if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
  std::array<int, 8> digits{};
  for (std::size_t i = 0; i < hex.size(); ++i) {
    const auto d = HexDigit(hex[i]);
    if (!d) return std::nullopt;
    digits[i] = *d;
  }
  if (hex.size() == 3) {
    // Dividing one digit by 15 equals doubling it: 8 / 15 is the same as 0x88 / 255, about 0.533.
    return float4(static_cast<float>(digits[0]) / 15.0f, static_cast<float>(digits[1]) / 15.0f,
                  static_cast<float>(digits[2]) / 15.0f, 1.0f);
  }
  // Two digits per channel: in #ff8000 the second one is 8 * 16 + 0 = 128, or about 0.502. Alpha
  // is 1 unless eight digits are given.
  auto channel = [&](std::size_t i) { return static_cast<float>(digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0f; };
  return float4(channel(0), channel(1), channel(2), hex.size() == 8 ? channel(3) : 1.0f);
}

std::vector<RichSpan> ParseRichText(std::string_view utf8) {
  std::vector<RichSpan> out;
  // Starts with the base style, which no mark opened and none can close.
  std::vector<Style> styles(1);
  MarkReader reader(out, styles);
  std::string plain;
  // Text next to a mark that turned out not to be one joins the span before it.
  auto flush = [&] {
    // Marks that follow each other directly leave no empty span between them.
    if (plain.empty()) return;
    const Style& style = styles.back();
    std::u32string text = render::DecodeUtf8(plain);
    plain.clear();
    if (!out.empty() && SameStyle(out.back(), style)) {
      out.back().text += text;
    } else {
      out.push_back({std::move(text), -1, style.size, style.sizeRatio, style.colour});
    }
  };
  // Working on bytes is enough, since < and > never occur inside a multi-byte UTF-8 sequence.
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] == '<') {
      const std::size_t close = utf8.find('>', i + 1);
      // The closing bracket must come before the next opening one. In "a < b <size=20>" the first
      // bracket is therefore plain text and the second still opens a mark. With no further bracket
      // find returns npos, which is larger than any position.
      if (close != std::string_view::npos && close < utf8.find('<', i + 1)) {
        flush();
        // On failure the bracket falls through as text: "a<b>c" flushes "a", then collects "<b>c",
        // which the last flush joins to it again.
        if (reader.Apply(utf8.substr(i + 1, close - i - 1))) {
          i = close;
          continue;
        }
      }
    }
    plain.push_back(utf8[i]);
  }
  // Text after the last mark has nothing else to flush it.
  flush();
  return out;
}

}  // namespace ui
