#pragma once
// Composes LocalToWorld = parent's LocalToWorld x translation x rotation x uniform scale, from
// the roots down the Child lists. Entities with a LocalTransform get a LocalToWorld the first
// time. A zero rotation quaternion counts as no rotation. The frame calls this once, after the
// world's simulation group.
#include "engine/ecs/Transform.h"
#include "engine/ecs/World.h"

namespace ecs {

float4x4 TransformMatrix(const LocalTransform& transform);

void ComposeTransforms(World& world);

}  // namespace ecs
