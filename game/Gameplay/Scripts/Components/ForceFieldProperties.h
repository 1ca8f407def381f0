#pragma once
// The force field: its level with the copied row. Its scale is its template's until the first
// level-up, then the row's size.
#include <cstdint>

#include "Gameplay/Scripts/Components/ForceFieldData.h"

struct ForceFieldProperties {
  int32_t level = 0;
  float damage = 0.0f;
  float size = 0.0f;

  void CopyRow(const ForceFieldData& row) {
    damage = row.damage;
    size = row.size;
  }

  friend bool operator==(const ForceFieldProperties&, const ForceFieldProperties&) = default;
};
