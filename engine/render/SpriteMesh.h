#pragma once
// A sprite's quad: the sprite's rectangle around its pivot, in world units, carried through the
// world matrix. A half turn about Y mirrors it, a turn about Z spins it, scale scales it.
#include <array>

#include "engine/render/DrawItem.h"

namespace render {

struct Camera;
class DrawList;

// World-space corners in the order bottom-left, bottom-right, top-right, top-left of the picture.
std::array<float3, 4> SpriteCorners(const Sprite& sprite, const float4x4& world, bool flipX = false);

void AppendSprite(DrawList& list, const DrawItem& item, const Camera& camera);

}  // namespace render
