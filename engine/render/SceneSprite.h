#pragma once
// A scene object that shows a sprite at its transform, like an entity's SpriteRenderer. A
// non-zero tiledSize repeats the sprite over that area (world units), as a background does.
// Enabled sprites are drawn in the order they were enabled.
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace render {

class SceneSprite final : public scene::Component {
 public:
  SpriteRenderer sprite;
  float2 tiledSize{0.0f};

  ~SceneSprite() override;

  void OnEnable() override;
  void OnDisable() override;

  static void DrawAll(Renderer& renderer);
};

}  // namespace render
