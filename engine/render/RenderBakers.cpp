/*
 * Adds a baker to the registry under the name "SpriteRenderer"; baking passes the authoring
 * object's renderer to the bake context as a component, unchanged.
 */
#include "engine/render/RenderBakers.h"

#include "engine/ecs/Baker.h"
#include "engine/render/SpriteRendererAuthoring.h"

namespace render {

namespace {

class SpriteRendererBaker final : public ecs::Baker<SpriteRendererAuthoring> {
  void Bake(const SpriteRendererAuthoring& authoring, ecs::BakeContext& ctx) const override {
    ctx.AddComponent(authoring.renderer);
  }
};

}  // namespace

void RegisterRenderBakers() { ecs::BakerRegistry::Instance().Add<SpriteRendererBaker>("SpriteRenderer"); }

}  // namespace render
