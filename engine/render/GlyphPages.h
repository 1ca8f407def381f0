#pragma once
// Shelf-packed glyph pages shared by every font size, so all text usually sits on one texture
// and draws in one batch. Pages are filtered smoothly since text is scaled.
#include <SDL.h>

#include "engine/math/Math.h"
#include "engine/render/TextureBank.h"

namespace render {

class GlyphPages {
 public:
  static constexpr int PAGE_SIZE = 1024;

  explicit GlyphPages(TextureBank& textures) : _textures(textures) {}

  struct Placement {
    int texture = -1;
    float4 uv{0.0f};
  };

  // Copies an RGBA32 surface onto a page; texture -1 when it is larger than a page.
  Placement Place(const SDL_Surface& rgba);

 private:
  TextureBank& _textures;
  int _page = -1;
  int _penX = 1, _penY = 1, _shelfHeight = 0;
};

}  // namespace render
