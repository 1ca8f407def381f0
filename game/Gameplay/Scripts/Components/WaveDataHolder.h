#pragma once
// The wave table of a run, one row per minute (row m serves the clock from 60 m to 60 m + 60).
// Managed: read on the main thread only.
#include <cstddef>
#include <memory>
#include <vector>

#include "Gameplay/Scripts/Components/WayData.h"

struct WaveDataHolder {
  static constexpr float SECONDS_PER_ROW = 60.0f;

  // Shared with the authoring rows, as the baked scene keeps one table per chapter.
  std::shared_ptr<const std::vector<WayData>> wayDatas;

  // The row serving the clock; minutes past the table's end use its last row. Null when empty.
  const WayData* RowAt(float countGameTime) const;
};
