/*
 * Runs component queries over the world: one feeds the trails, and two more hand the renderer all
 * sprites first, then the trails.
 */
#include "engine/render/DrawEntities.h"

#include "engine/ecs/Query.h"
#include "engine/ecs/Transform.h"

namespace render {

void AdvanceTrails(ecs::World& world, float deltaTime) {
  world.Query<Trail, const ecs::LocalToWorld>().ForEach([deltaTime](Trail& trail, const ecs::LocalToWorld& transform) {
    trail.AddPosition(transform.Position(), deltaTime);
  });
}

void DrawEntities(ecs::World& world, Renderer& renderer) {
  world.Query<const SpriteRenderer, const ecs::LocalToWorld>().ForEach(
      [&renderer](const SpriteRenderer& sprite, const ecs::LocalToWorld& transform) {
        renderer.Draw(sprite, transform.value);
      });
  // LocalToWorld only selects entities here: a trail is drawn without the matrix, from what it
  // recorded earlier.
  world.Query<const Trail, const ecs::LocalToWorld>().ForEach(
      [&renderer](const Trail& trail, const ecs::LocalToWorld&) { renderer.Draw(trail); });
}

}  // namespace render
