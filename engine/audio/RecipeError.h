#pragma once
// A sound recipe that cannot be used; the message names the file and the field.
#include "engine/core/DataFile.h"

namespace audio {

using RecipeError = core::DataError;

}  // namespace audio
