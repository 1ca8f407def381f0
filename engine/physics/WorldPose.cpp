/*
 * Flattens an entity's transform into a planar position, angle and uniform scale. An entity
 * without a living parent is read straight from its LocalTransform, or from LocalToWorld when it
 * lacks one. Otherwise Read multiplies local matrices up the parent chain and takes the angle from
 * the result.
 */
#include "engine/physics/WorldPose.h"

#include <cmath>

#include "engine/ecs/ComposeTransforms.h"

namespace physics {

namespace {

// Deeper chains than this are treated as broken links.
constexpr int MAX_DEPTH = 64;

WorldPose FromMatrix(const float4x4& m, float scale) {
  return WorldPose{float2(m[3].x, m[3].y), std::atan2(m[0].y, m[0].x), scale};
}

}  // namespace

float AngleAboutZ(const quaternion& q) {
  // The first column of the rotation matrix, as ecs::TransformMatrix builds it.
  const float lengthSq = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
  // Written negated so that a NaN length also yields 0.
  if (!(lengthSq > 0.0f)) return 0.0f;
  return std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
}

WorldPoseReader::WorldPoseReader(ecs::World& world)
    : _world(world),
      _locals(world.GetPool<ecs::LocalTransform>()),
      _parents(world.GetPool<ecs::Parent>()),
      _matrices(world.GetPool<ecs::LocalToWorld>()) {}

WorldPose WorldPoseReader::Read(ecs::Entity e) const {
  const ecs::LocalTransform* local = _locals.TryGet(e);
  const ecs::Parent* parent = _parents.TryGet(e);
  if (parent == nullptr || !_world.Exists(parent->value)) {
    if (local != nullptr) {
      // A negative uniform scale is a half turn in the plane.
      const float turn = local->scale < 0.0f ? glm::pi<float>() : 0.0f;
      // With scale -2 and no rotation this gives angle pi and scale 2.
      return WorldPose{float2(local->position), AngleAboutZ(local->rotation) + turn, std::abs(local->scale)};
    }
    const ecs::LocalToWorld* matrix = _matrices.TryGet(e);
    if (matrix == nullptr) return WorldPose{};
    return FromMatrix(matrix->value, glm::length(float3(matrix->value[0])));
  }

  float4x4 m = local != nullptr ? ecs::TransformMatrix(*local) : float4x4(1.0f);
  float scale = local != nullptr ? local->scale : 1.0f;
  ecs::Entity up = parent->value;
  // The bound also ends a cycle of parents, which would otherwise loop for ever.
  for (int depth = 0; depth < MAX_DEPTH && _world.Exists(up); ++depth) {
    if (const ecs::LocalTransform* upLocal = _locals.TryGet(up)) {
      // The parent goes on the left, so a point passes through the child's matrix first.
      m = ecs::TransformMatrix(*upLocal) * m;
      scale *= upLocal->scale;
    }
    const ecs::Parent* next = _parents.TryGet(up);
    if (next == nullptr) break;
    up = next->value;
  }
  return FromMatrix(m, std::abs(scale));
}

}  // namespace physics
