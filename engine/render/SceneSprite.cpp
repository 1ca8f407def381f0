#include "engine/render/SceneSprite.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"

namespace render {
namespace {

std::vector<SceneSprite*>& Shown() {
  static std::vector<SceneSprite*> shown;
  return shown;
}

}  // namespace

SceneSprite::~SceneSprite() { std::erase(Shown(), this); }

void SceneSprite::OnEnable() { Shown().push_back(this); }

void SceneSprite::OnDisable() { std::erase(Shown(), this); }

void SceneSprite::DrawAll(Renderer& renderer) {
  for (const SceneSprite* s : Shown()) {
    const float4x4 world = s->GetGameObject().LocalToWorld();
    if (s->tiledSize.x > 0.0f && s->tiledSize.y > 0.0f) {
      if (const auto item = s->sprite.ToDrawItem(world)) renderer.DrawTiled(*item, s->tiledSize);
    } else {
      renderer.Draw(s->sprite, world);
    }
  }
}

}  // namespace render
