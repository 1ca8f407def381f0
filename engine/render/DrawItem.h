#pragma once
// One sprite to draw this frame, as gathered from whatever owns it (entity or scene object).
#include "engine/math/Math.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"

namespace render {

struct DrawItem {
  Sprite sprite;
  float4x4 world{1.0f};
  float4 color{1.0f};  // multiplies the sprite's pixels; alpha included
  SortingLayer layer = SortingLayers::Default();
  int orderInLayer = 0;
  bool flipX = false;
};

}  // namespace render
