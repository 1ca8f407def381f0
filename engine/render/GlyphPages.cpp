/*
 * Keeps a pen on the current page that moves right along a shelf, then down to the next, then on
 * to a new page; earlier pages are not revisited.
 */
#include "engine/render/GlyphPages.h"

#include <algorithm>
#include <cstring>

namespace render {

GlyphPages::Placement GlyphPages::Place(const SDL_Surface& rgba) {
  const int w = rgba.w, h = rgba.h;
  // The largest side that fits is 1022, one pixel being kept free at each edge.
  if (w <= 0 || h <= 0 || w + 2 > PAGE_SIZE || h + 2 > PAGE_SIZE) return {};
  if (_page >= 0 && _penX + w + 1 > PAGE_SIZE) {
    _penX = 1;
    _penY += _shelfHeight + 1;
    _shelfHeight = 0;
  }
  // Also taken when a taller picture does not fit below the current shelf's top, even if the row
  // has room.
  if (_page < 0 || _penY + h + 1 > PAGE_SIZE) {
    Image page(PAGE_SIZE, PAGE_SIZE);
    page.smooth = true;
    _page = _textures.Add(std::move(page));
    _penX = _penY = 1;
    _shelfHeight = 0;
  }
  const int x = _penX, y = _penY;
  _penX += w + 1;
  _shelfHeight = std::max(_shelfHeight, h);

  Image& page = _textures.Modify(_page);
  // Copied row by row because the surface's pitch may exceed w * 4 bytes.
  for (int row = 0; row < h; ++row) {
    std::memcpy(page.Pixel(x, y + row), static_cast<const Uint8*>(rgba.pixels) + row * rgba.pitch,
                static_cast<std::size_t>(w) * 4);
  }
  const float size = static_cast<float>(PAGE_SIZE);
  return {_page, float4(static_cast<float>(x) / size, static_cast<float>(y) / size,
                        static_cast<float>(x + w) / size, static_cast<float>(y + h) / size)};
}

}  // namespace render
