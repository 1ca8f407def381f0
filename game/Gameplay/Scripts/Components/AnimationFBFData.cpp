#include "Gameplay/Scripts/Components/AnimationFBFData.h"

#include <stdexcept>

#include <fmt/format.h>

void AnimationFBFData::Validate(std::string_view file, int entryIndex) const {
  if (sprites.empty()) {
    throw std::runtime_error(fmt::format("{}: animationData[{}] \"{}\": sprites is empty", file,
                                         entryIndex, animName));
  }
  if (framePerSec < MIN_FRAME_PER_SEC || framePerSec > MAX_FRAME_PER_SEC) {
    throw std::runtime_error(fmt::format(
        "{}: animationData[{}] \"{}\": framePerSec {} is outside {} to {}", file, entryIndex,
        animName, framePerSec, MIN_FRAME_PER_SEC, MAX_FRAME_PER_SEC));
  }
}
