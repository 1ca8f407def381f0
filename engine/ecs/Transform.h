#pragma once
// Transform components. LocalTransform is relative to the Parent when there is one;
// LocalToWorld is composed from them once per frame (see ComposeTransforms). Parent links are
// made through World::SetParent or a command buffer, which keep each parent's Child list.
#include <vector>

#include "engine/ecs/Entity.h"
#include "engine/math/Math.h"

namespace ecs {

struct LocalTransform {
  float3 position{0.0f};
  quaternion rotation = math::IdentityRotation();
  float scale = 1.0f;

  static LocalTransform FromPosition(float3 p) { return LocalTransform{p, math::IdentityRotation(), 1.0f}; }
};

struct Parent {
  Entity value;

  template <class F>
  void ForEachEntity(F&& fn) {
    fn(value);
  }
};

// The children of an entity, in the order their parent links were made.
struct Child {
  std::vector<Entity> children;

  template <class F>
  void ForEachEntity(F&& fn) {
    for (Entity& e : children) fn(e);
  }
};

struct LocalToWorld {
  float4x4 value{1.0f};

  float3 Position() const { return float3(value[3]); }
};

}  // namespace ecs
