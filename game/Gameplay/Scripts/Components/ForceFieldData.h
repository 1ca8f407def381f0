#pragma once
// One level row of the force field: row i applies at level i.
#include "engine/core/DataReader.h"

struct ForceFieldData {
  float damage = 0.0f;  // before the player's damage multiplier
  float size = 0.0f;    // the field's scale from its first level-up on

  // Fails naming the file and field for a negative value.
  static ForceFieldData Read(const core::DataReader& row);
};
