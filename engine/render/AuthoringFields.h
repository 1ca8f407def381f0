#pragma once
// Fields shared by the render authoring readers.
#include "engine/core/DataReader.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"

namespace render {

// A sprite of the main registry by name; a name it lacks fails the field. Empty without a registry.
Sprite ReadSprite(const core::DataReader& field);

// [r, g, b, a], each within 0 to 1.
float4 ReadColor(const core::DataReader& field);

}  // namespace render
