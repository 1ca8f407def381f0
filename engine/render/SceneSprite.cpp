/*
 * Keeps a shared list of enabled sprites and submits each to the renderer at its object's current
 * transform.
 */
#include "engine/render/SceneSprite.h"

#include "engine/scene/EnabledList.h"
#include "engine/scene/GameObject.h"

namespace render {

using Shown = scene::EnabledList<SceneSprite>;

// Covers an object destroyed while still enabled; otherwise DrawAll would follow a dangling
// pointer.
SceneSprite::~SceneSprite() { Shown::Remove(this); }

void SceneSprite::OnEnable() { Shown::Add(this); }

void SceneSprite::OnDisable() { Shown::Remove(this); }

void SceneSprite::DrawAll(Renderer& renderer) {
  for (const SceneSprite* s : Shown::Items()) {
    const float4x4 world = s->GetGameObject().LocalToWorld();
    // Both sides must be positive: (10, 0) draws the sprite once, untiled.
    if (s->tiledSize.x > 0.0f && s->tiledSize.y > 0.0f) {
      if (const auto item = s->sprite.ToDrawItem(world)) renderer.DrawTiled(*item, s->tiledSize);
    } else {
      renderer.Draw(s->sprite, world);
    }
  }
}

}  // namespace render
