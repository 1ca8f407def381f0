#pragma once
// Checks shared by the render authoring readers.
#include <initializer_list>
#include <string_view>

#include "engine/core/DataReader.h"
#include "engine/math/Math.h"

namespace render {

// A misspelt key would otherwise be ignored without a word.
void RejectUnknownFields(const core::DataReader& data, std::initializer_list<std::string_view> known);

// [r, g, b, a], each within 0 to 1.
float4 ReadColor(const core::DataReader& field);

}  // namespace render
