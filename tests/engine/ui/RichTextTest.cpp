/*
 * Checks how text with marks is split into spans carrying a sprite, size or colour. Describe
 * flattens the spans into one string, so that most cases fit a table of input and expected text.
 * The characters themselves are compared separately, as Describe replaces those outside ASCII.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

namespace {

using ui::ParseRichText;

// One line per span: "text" or "[sprite N]", then the size (or ratio) and colour when set.
std::string Describe(std::string_view utf8) {
  std::string out;
  for (const ui::RichSpan& span : ParseRichText(utf8)) {
    if (!out.empty()) out += " | ";
    // A negative index means the span is text; for a sprite span the text is not printed.
    if (span.sprite >= 0) {
      out += "[sprite " + std::to_string(span.sprite) + "]";
    } else {
      for (char32_t c : span.text) out += static_cast<char>(c < 128 ? c : '?');
    }
    // Size 0 and ratio 1 count as not set and print nothing. A ratio is shown as a percentage, so
    // 0.5 becomes x50%.
    if (span.size > 0.0f) out += " size " + std::to_string(static_cast<int>(span.size));
    if (span.sizeRatio != 1.0f) out += " x" + std::to_string(static_cast<int>(span.sizeRatio * 100)) + "%";
    if (span.colour) {
      out += " colour " + std::to_string(static_cast<int>(span.colour->r * 255)) + "," +
             std::to_string(static_cast<int>(span.colour->g * 255)) + "," +
             std::to_string(static_cast<int>(span.colour->b * 255)) + "," +
             std::to_string(static_cast<int>(span.colour->a * 255));
    }
  }
  return out;
}

TEST(RichTextTest, MarksOfTheScreensAndTheirNeighbours) {
  // Marks nest: after </size> in the "red" case, y loses the size but keeps the colour. Short
  // colours double each digit, so #F00 is 255,0,0, and a fourth pair is the alpha, 88 in hex being
  // 136. A closing mark with nothing open disappears.
  const std::pair<const char*, const char*> cases[] = {
      {"<sprite=0>12", "[sprite 0] | 12"},
      {"<sprite=0 >340", "[sprite 0] | 340"},  // a blank before the closing bracket
      {"200 <sprite=0>", "200  | [sprite 0]"},
      {"<size=65><sprite=1>", "[sprite 1] size 65"},
      {"<size=50%>half</size> whole", "half x50% |  whole"},
      {"<color=#FF8000>hot</color> cold", "hot colour 255,128,0,255 |  cold"},
      {"<color=#00FF0088>a</color><color=#F00>b</color>", "a colour 0,255,0,136 | b colour 255,0,0,255"},
      {"<color=\"red\"><size=20>x</size>y</color>z", "x size 20 colour 255,0,0,255 | y colour 255,0,0,255 | z"},
      {"<color=green>Show Video Reward</color>", "Show Video Reward colour 0,255,0,255"},
      // Not marks: kept as written, in the span they stand in.
      {"a < b > c", "a < b > c"},
      {"<b>bold</b>", "<b>bold</b>"},
      {"<sprite=x>", "<sprite=x>"},
      {"<color=#12>", "<color=#12>"},
      {"<size=big>t", "<size=big>t"},
      {"tail <", "tail <"},
      {"</size>stray", "stray"},
      {"<<sprite=2>", "< | [sprite 2]"},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(Describe(input), expected) << input;
}

TEST(RichTextTest, TextKeepsItsCharactersAcrossMarks) {
  const auto spans = ParseRichText("Grüße<size=10>\n</size>✓");
  // Fatal, as the checks below index three spans. The text is compared by code point, so a letter
  // of several UTF-8 bytes has to arrive as one character.
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_EQ(spans[0].text, U"Grüße");
  EXPECT_EQ(spans[1].text, U"\n");
  EXPECT_EQ(spans[2].text, U"✓");
}

}  // namespace
