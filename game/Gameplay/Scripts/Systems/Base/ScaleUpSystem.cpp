#include "Gameplay/Scripts/Systems/Base/ScaleUpSystem.h"

#include "Gameplay/Scripts/Tags/ScaleTag.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Transform.h"

void ScaleUpSystem::OnCreate() { RequireForUpdate<ScaleTag>(); }

void ScaleUpSystem::OnUpdate() {
  const float dt = DeltaTime();
  _grown.clear();
  World().Query<ScaleTag, ecs::LocalTransform>().ForEach([&](ecs::Entity e, ScaleTag&, ecs::LocalTransform& transform) {
    transform.scale += dt;
    if (transform.scale >= 1.0f) _grown.push_back(e);
  });
  // Removed at once after the walk, so the tags are gone before the next system runs.
  for (const ecs::Entity e : _grown) World().RemoveComponent<ScaleTag>(e);
}
