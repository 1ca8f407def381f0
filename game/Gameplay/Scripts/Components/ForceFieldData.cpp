#include "Gameplay/Scripts/Components/ForceFieldData.h"

#include <cfloat>

// Neither value may be negative, but 0 is accepted for both.
ForceFieldData ForceFieldData::Read(const core::DataReader& row) {
  return ForceFieldData{row.FloatInRange("damage", 0.0f, FLT_MAX), row.FloatInRange("size", 0.0f, FLT_MAX)};
}
