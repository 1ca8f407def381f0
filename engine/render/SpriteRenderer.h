#pragma once
// How an object shows itself: plain data, so it can sit in an entity component or on a scene
// object. Animation swaps `sprite`; tweens fade `color`.
#include <optional>

#include "engine/render/DrawItem.h"

namespace render {

struct SpriteRenderer {
  Sprite sprite;
  float4 color{1.0f};
  SortingLayer layer = SortingLayers::Default();
  int orderInLayer = 0;
  bool enabled = true;
  bool flipX = false;

  std::optional<DrawItem> ToDrawItem(const float4x4& world) const {
    if (!enabled || !sprite.IsValid()) return std::nullopt;
    return DrawItem{sprite, world, color, layer, orderInLayer, flipX};
  }
};

}  // namespace render
