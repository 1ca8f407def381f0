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
    _usable = false;
    return nullptr;
  }
  if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  return _caches.emplace(key, std::make_unique<GlyphCache>(font, outline, _pages)).first->second.get();
}

}  // namespace render
