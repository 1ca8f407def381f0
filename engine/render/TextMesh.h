#pragma once
// Text as glyph quads in screen pixels. World-space text (damage numbers) is placed by projecting
// its world position; the camera is orthographic, so it stays upright and only scales.
#include <string_view>

#include "engine/math/Math.h"
#include "engine/render/DrawList.h"

namespace render {

class FontLibrary;

struct TextStyle {
  float size = 0.5f;   // line height: world units for world text, pixels for screen text
  float4 color{1.0f};
  bool bold = false;
  bool outline = true;
  float4 outlineColor{0.05f, 0.05f, 0.1f, 1.0f};
  float2 anchor{0.5f, 0.5f};  // which point of the text box sits on the position (0,0: top-left)
  SortingLayer layer = SortingLayers::Default();
  int orderInLayer = 0;
};

// Width and height in pixels of `utf8` at a line height of pixelHeight, for layout; zero when
// the font is missing.
float2 MeasureText(FontLibrary& fonts, std::string_view utf8, float pixelHeight, bool bold = false);

// Draws `utf8` with a line height of pixelHeight pixels, anchored at `screen`.
void AppendText(DrawList& list, FontLibrary& fonts, std::string_view utf8, float2 screen, float pixelHeight,
                const TextStyle& style, DrawPass pass);

}  // namespace render
