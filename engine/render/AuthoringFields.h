#pragma once
// Fields shared by the render authoring readers.
#include "engine/core/DataReader.h"
#include "engine/math/Math.h"

namespace render {

// [r, g, b, a], each within 0 to 1.
float4 ReadColor(const core::DataReader& field);

}  // namespace render
