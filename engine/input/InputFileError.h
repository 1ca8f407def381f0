#pragma once
// A bad input-action document or input script. The message names the file and the field or line.
#include "engine/core/DataFile.h"

namespace input {

using InputFileError = core::DataError;

}  // namespace input
