#pragma once
// The glyphs of one font at one pixel size (and outline), rendered white by SDL_ttf on first use
// onto the shared glyph pages; text is tinted by its vertex colour.
#include <SDL_ttf.h>

#include <unordered_map>

#include "engine/render/GlyphPages.h"

namespace render {

struct Glyph {
  int texture = -1;  // -1: nothing to draw (a space)
  float4 uv{0.0f};
  float2 offset{0.0f};  // from the pen position on the line's top edge, pixels (outlines stick out)
  float2 size{0.0f};
  float advance = 0.0f;
};

class GlyphCache {
 public:
  // Takes ownership of the font.
  GlyphCache(TTF_Font* font, int outline, GlyphPages& pages);
  ~GlyphCache();
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  const Glyph& Get(char32_t codepoint);
  float LineSkip() const { return static_cast<float>(TTF_FontLineSkip(_font)); }
  // Pixels from a glyph picture's top to the baseline.
  float Ascent() const { return static_cast<float>(TTF_FontAscent(_font)); }

 private:
  Glyph Render(char32_t codepoint);

  TTF_Font* _font;
  int _outline;
  GlyphPages& _pages;
  std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace render
