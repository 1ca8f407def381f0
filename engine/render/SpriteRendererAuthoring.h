#pragma once
// The "SpriteRenderer" of a scene object:
//   { "sprite": "player_idle_0", "layer": "Unit", "order": 0, "color": [1, 1, 1, 1], "flipX": false }
// Only "sprite" is required; layer defaults to "Default", color to opaque white.
//
// The sprite is looked up in SpriteRegistry::Main() while reading, so an unknown name fails the
// load at its field. Without a registry (tests of other areas, which load no art) the sprite is
// left empty: the entity is baked but draws nothing until something sets a sprite.
#include "engine/core/DataReader.h"
#include "engine/render/SpriteRenderer.h"

namespace render {

struct SpriteRendererAuthoring {
  SpriteRenderer renderer;

  static SpriteRendererAuthoring Read(const core::DataReader& data);
};

}  // namespace render
