#pragma once
// Checks shared by the physics authoring readers.
#include <initializer_list>
#include <string_view>

#include "engine/core/DataReader.h"

namespace physics {

// A misspelt key would otherwise be ignored without a word.
void RejectUnknownFields(const core::DataReader& data, std::initializer_list<std::string_view> known);

}  // namespace physics
