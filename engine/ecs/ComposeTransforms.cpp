/*
 * Brings each LocalToWorld up to date in two passes. The first adds the component where only a
 * LocalTransform exists; the second finds the roots and hands each to a stack walk that multiplies
 * matrices down the tree. A parent's matrix is therefore final before its children read it.
 */
#include "engine/ecs/ComposeTransforms.h"

#include <vector>

#include "engine/ecs/Query.h"

namespace ecs {

float4x4 TransformMatrix(const LocalTransform& transform) {
  const quaternion& q = transform.rotation;
  const float lengthSq = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
  // A NaN length fails this test as well and yields the identity.
  float4x4 m = lengthSq > 0.0f ? glm::mat4_cast(q) : float4x4(1.0f);
  m[0] *= transform.scale;
  m[1] *= transform.scale;
  m[2] *= transform.scale;
  // Set after the scaling, so the position is not scaled: with no rotation, scale 2 and position
  // (5,0,0), the point (1,0,0) lands on (7,0,0).
  m[3] = float4(transform.position, 1.0f);
  return m;
}

namespace {

void ComposeChildren(World& world, Entity root, std::vector<Entity>& stack) {
  stack.clear();
  stack.push_back(root);
  while (!stack.empty()) {
    const Entity parent = stack.back();
    stack.pop_back();
    const Child* child = world.TryGetComponent<Child>(parent);
    if (child == nullptr) continue;
    const float4x4 parentMatrix = world.GetComponent<LocalToWorld>(parent).value;
    for (const Entity c : child->children) {
      LocalToWorld* localToWorld = world.TryGetComponent<LocalToWorld>(c);
      if (localToWorld == nullptr) continue;
      const LocalTransform* local = world.TryGetComponent<LocalTransform>(c);
      localToWorld->value = local != nullptr ? parentMatrix * TransformMatrix(*local) : parentMatrix;
      stack.push_back(c);
    }
  }
}

}  // namespace

void ComposeTransforms(World& world) {
  // Collected first because adding a component is a structural change, which a running query
  // forbids.
  std::vector<Entity> missing;
  world.Query<LocalTransform>().Without<LocalToWorld>().IncludeDisabled().ForEach(
      [&missing](Entity e, LocalTransform&) { missing.push_back(e); });
  for (const Entity e : missing) (void)world.AddComponent<LocalToWorld>(e);  // found without one above

  std::vector<Entity> stack;
  world.Query<LocalToWorld>().IncludeDisabled().ForEach([&](Entity e, LocalToWorld& matrix) {
    const Parent* parent = world.TryGetComponent<Parent>(e);
    if (parent != nullptr && world.HasComponent<LocalToWorld>(parent->value)) return;
    if (const LocalTransform* local = world.TryGetComponent<LocalTransform>(e)) {
      matrix.value = TransformMatrix(*local);
    }
    ComposeChildren(world, e, stack);
  });
}

}  // namespace ecs
