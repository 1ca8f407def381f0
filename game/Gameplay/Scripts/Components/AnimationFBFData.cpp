/*
 * Checks one animation entry at load time and throws on the first problem found, in the order
 * name, sprites, frame rate.
 */
#include "Gameplay/Scripts/Components/AnimationFBFData.h"

#include <fmt/format.h>

#include "engine/collections/FixedString32.h"
#include "engine/core/DataReader.h"

void AnimationFBFData::Validate(std::string_view source, int entryIndex) const {
  const auto fail = [&](const std::string& problem) {
    throw core::DataError(fmt::format("{}: animationData[{}] \"{}\": {}", source, entryIndex, animName, problem));
  };
  constexpr int NAME_CAPACITY = collections::FixedString32::CAPACITY;
  // size() counts bytes, so a name with multi-byte UTF-8 letters reaches the limit with fewer
  // characters.
  if (animName.size() > static_cast<std::size_t>(NAME_CAPACITY)) {
    fail(fmt::format("animName is {} bytes, more than the {} a request holds", animName.size(), NAME_CAPACITY));
  }
  if (sprites.empty()) fail("sprites is empty");
  // Both limits are allowed: 1 and 60 pass, 0 and 61 fail.
  if (framePerSec < MIN_FRAME_PER_SEC || framePerSec > MAX_FRAME_PER_SEC) {
    fail(fmt::format("framePerSec {} is outside {} to {}", framePerSec, MIN_FRAME_PER_SEC, MAX_FRAME_PER_SEC));
  }
}
