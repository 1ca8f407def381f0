#include "Gameplay/Scripts/Components/WaveDataHolder.h"

#include <algorithm>

const WayData* WaveDataHolder::RowAt(float countGameTime) const {
  if (!wayDatas || wayDatas->empty()) return nullptr;
  const float minute = countGameTime / SECONDS_PER_ROW;
  const size_t last = wayDatas->size() - 1;
  // Compared as float first, so a clock far past the table (or not a number) never reaches the
  // conversion.
  const size_t row = minute < static_cast<float>(last) ? static_cast<size_t>(std::max(minute, 0.0f)) : last;
  return &(*wayDatas)[row];
}
