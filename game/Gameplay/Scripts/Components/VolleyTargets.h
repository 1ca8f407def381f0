#pragma once
// The enemies a running volley has aimed at, by entity index.
#include <cstdint>

#include "engine/collections/FixedList.h"

using VolleyTargets = collections::FixedList<int32_t, 15>;
