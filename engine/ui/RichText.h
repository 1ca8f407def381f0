#pragma once
// The inline marks of UI texts:
//   <sprite=N>, <sprite=N >   sprite N of the text's sprite list, in the line
//   <size=N> ... </size>      a size in rect units (N% is relative to the text's size)
//   <color=#RRGGBB[AA]> or <color=#RGB> or <color=red> ... </color>
// Closing marks end the innermost open one; anything that is not a well-formed mark stays in the
// text as written, so a stray "<" shows instead of swallowing the rest.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace ui {

struct RichSpan {
  std::u32string text;   // empty for a sprite
  int sprite = -1;       // index into the text's sprites, or -1 for text
  float size = 0.0f;     // 0: the text's own size
  float sizeRatio = 1.0f;  // times the size (from a percent mark)
  std::optional<float4> colour;
};

std::vector<RichSpan> ParseRichText(std::string_view utf8);

// #RGB, #RRGGBB, #RRGGBBAA or a plain colour name; null when it is none of those.
std::optional<float4> ParseMarkColour(std::string_view value);

}  // namespace ui
