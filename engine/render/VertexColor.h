#pragma once
// Float colours (0 to 1) of the game to the 8-bit vertex colours SDL draws with.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"

namespace render {

inline SDL_Color ToVertexColor(float4 c) {
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return SDL_Color{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace render
