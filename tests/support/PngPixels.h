#pragma once
// Reading back saved screenshots in tests.
#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <memory>
#include <set>
#include <string>

namespace support {

using Rgb = std::array<int, 3>;

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The PNG as 8-bit RGBA; null (reason in IMG_GetError) when it cannot be read.
inline Surface LoadRgba(const std::string& png) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return nullptr;
  Surface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
  SDL_FreeSurface(loaded);
  return rgba;
}

inline Rgb PixelOf(const SDL_Surface& surface, int x, int y) {
  const auto* p = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch + x * 4;
  return {p[0], p[1], p[2]};
}

// Distinct colours over every `step`-th pixel of every `step`-th row.
inline std::set<Rgb> ColoursOf(const SDL_Surface& surface, int step = 2) {
  std::set<Rgb> colours;
  for (int y = 0; y < surface.h; y += step) {
    for (int x = 0; x < surface.w; x += step) colours.insert(PixelOf(surface, x, y));
  }
  return colours;
}

}  // namespace support
