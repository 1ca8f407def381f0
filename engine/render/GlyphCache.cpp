/*
 * Fills a map of glyphs on first request: SDL_ttf renders the character, the picture is converted
 * to RGBA32 and copied to a page, and the surfaces are freed. Whatever comes back is stored, so a
 * failed or blank character is not rendered again.
 */
#include "engine/render/GlyphCache.h"

#include "engine/core/Log.h"

namespace render {
namespace {

// Spaces render as clear boxes; they only advance the pen.
bool IsBlank(const SDL_Surface& rgba) {
  for (int y = 0; y < rgba.h; ++y) {
    // Rows are stepped by pitch, as SDL may pad them; byte 3 of an RGBA32 pixel is alpha.
    const auto* row = static_cast<const Uint8*>(rgba.pixels) + y * rgba.pitch;
    for (int x = 0; x < rgba.w; ++x) {
      if (row[x * 4 + 3] != 0) return false;
    }
  }
  return true;
}

}  // namespace

GlyphCache::GlyphCache(TTF_Font* font, int outline, GlyphPages& pages)
    : _font(font), _outline(outline), _pages(pages) {
  TTF_SetFontOutline(_font, _outline);
}

GlyphCache::~GlyphCache() { TTF_CloseFont(_font); }

const Glyph& GlyphCache::Get(char32_t codepoint) {
  // References into an unordered_map survive rehashing, so a returned glyph stays valid while
  // later ones are added.
  auto it = _glyphs.find(codepoint);
  if (it == _glyphs.end()) it = _glyphs.emplace(codepoint, Render(codepoint)).first;
  return it->second;
}

Glyph GlyphCache::Render(char32_t codepoint) {
  Glyph glyph;
  const auto ch = static_cast<Uint32>(codepoint);
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  // Metrics come first so that the early returns below still carry the advance.
  if (TTF_GlyphMetrics32(_font, ch, &minX, &maxX, &minY, &maxY, &advance) == 0) {
    glyph.advance = static_cast<float>(advance);
  }
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(_font, ch, SDL_Color{255, 255, 255, 255});
  if (!rendered) return glyph;  // nothing drawable (a space, or a glyph the font lacks)
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) {
    core::Log::Warning("text: cannot convert glyph U+{:04X}: {}", ch, SDL_GetError());
    return glyph;
  }
  if (IsBlank(*rgba)) {
    SDL_FreeSurface(rgba);
    return glyph;
  }
  const GlyphPages::Placement placed = _pages.Place(*rgba);
  if (placed.texture >= 0) {
    glyph.texture = placed.texture;
    glyph.uv = placed.uv;
    // Outline 2 gives offset (-2, -2), which puts the shape inside the outline back at the pen.
    glyph.offset = float2(static_cast<float>(-_outline));
    glyph.size = float2(static_cast<float>(rgba->w), static_cast<float>(rgba->h));
  }
  SDL_FreeSurface(rgba);
  return glyph;
}

}  // namespace render
