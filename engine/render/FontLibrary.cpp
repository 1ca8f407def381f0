/*
 * Opens the font on demand, once per distinct size, outline and weight, and places all glyphs on
 * one shared set of pages. The white patch sits on those pages too and is made once, on first
 * request.
 */
#include "engine/render/FontLibrary.h"

#include "engine/core/Log.h"

namespace render {

FontLibrary::FontLibrary(std::string fontFile, TextureBank& textures)
    : _fontFile(std::move(fontFile)), _pages(textures) {
  _started = TTF_Init() == 0;
  if (!_started) core::Log::Error("text: SDL_ttf cannot start: {}", TTF_GetError());
  _usable = _started;
}

FontLibrary::~FontLibrary() {
  // The caches close their fonts when destroyed, which must happen before TTF_Quit.
  _caches.clear();
  if (_started) TTF_Quit();
}

GlyphCache* FontLibrary::Get(int pixelSize, int outline, bool bold) {
  if (!_usable) return nullptr;
  const auto key = std::make_tuple(pixelSize, outline, bold);
  auto it = _caches.find(key);
  if (it != _caches.end()) return it->second.get();
  TTF_Font* font = TTF_OpenFont(_fontFile.c_str(), pixelSize);
  if (!font) {
    core::Log::Error("text: cannot open font {}: {}", _fontFile, TTF_GetError());
    // One failed open shuts off text altogether: Get then returns null even for sizes already
    // cached.
    _usable = false;
    return nullptr;
  }
  if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  return _caches.emplace(key, std::make_unique<GlyphCache>(font, outline, _pages)).first->second.get();
}

}  // namespace render

namespace render {

GlyphPages::Placement FontLibrary::WhitePatch() {
  if (_white) return *_white;
  // Stored before any attempt, so a failure is remembered as texture -1 and not retried.
  _white = GlyphPages::Placement{};
  if (!_usable) return *_white;
  constexpr int SIDE = 4;
  SDL_Surface* patch = SDL_CreateRGBSurfaceWithFormat(0, SIDE, SIDE, 32, SDL_PIXELFORMAT_RGBA32);
  if (!patch) {
    core::Log::Error("text: cannot make the white patch: {}", SDL_GetError());
    return *_white;
  }
  SDL_FillRect(patch, nullptr, SDL_MapRGBA(patch->format, 255, 255, 255, 255));
  GlyphPages::Placement placed = _pages.Place(*patch);
  SDL_FreeSurface(patch);
  // Sample well inside the patch, so smooth filtering never reaches the page around it.
  const float2 centre((placed.uv.x + placed.uv.z) * 0.5f, (placed.uv.y + placed.uv.w) * 0.5f);
  // Both uv corners collapse to one point: a patch at x = 1 spans 1/1024 to 5/1024, so u is 3/1024
  // throughout.
  placed.uv = float4(centre, centre);
  *_white = placed;
  return placed;
}

}  // namespace render
