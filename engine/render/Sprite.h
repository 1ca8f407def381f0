#pragma once
// A picture cut from an atlas: where it sits, where its origin is and how big it is in the world.
#include "engine/math/Math.h"

namespace render {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct Sprite {
  int atlas = -1;             // texture id in the TextureBank
  PixelRect rect;             // pixels inside the atlas
  float4 uv{0.0f};            // u0, v0 (top-left), u1, v1 (bottom-right)
  float2 pivot{0.5f, 0.5f};   // the origin, as a fraction of the size from the bottom-left
  float pixelsPerUnit = 16.0f;

  bool IsValid() const { return atlas >= 0 && rect.width > 0 && rect.height > 0; }
  float2 WorldSize() const {
    return float2(static_cast<float>(rect.width), static_cast<float>(rect.height)) / pixelsPerUnit;
  }
};

}  // namespace render
