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

// Covers a size x size rectangle (world units, centred on the item's world origin) with copies of
// the item's sprite, from the bottom-left corner; tiles at the top and right edges are cut, so
// areas that are not whole multiples of the tile still meet their neighbours seamlessly.
void AppendTiledSprite(DrawList& list, const DrawItem& item, float2 size, const Camera& camera);

}  // namespace render
