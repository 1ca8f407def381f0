#include "engine/render/DrawEntities.h"

#include "engine/ecs/Query.h"
#include "engine/ecs/Transform.h"

namespace render {

void DrawEntities(ecs::World& world, Renderer& renderer, float trailDeltaTime) {
  world.Query<const SpriteRenderer, const ecs::LocalToWorld>().ForEach(
      [&renderer](const SpriteRenderer& sprite, const ecs::LocalToWorld& transform) {
        renderer.Draw(sprite, transform.value);
      });
  world.Query<Trail, const ecs::LocalToWorld>().ForEach(
      [&renderer, trailDeltaTime](Trail& trail, const ecs::LocalToWorld& transform) {
        trail.AddPosition(transform.Position(), trailDeltaTime);
        renderer.Draw(trail);
      });
}

}  // namespace render
