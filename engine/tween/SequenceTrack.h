#pragma once
// A sequence's timeline: each tween in it starts at its own offset and is stepped to the
// sequence's time. The sequence runs linearly over its whole length, so progress maps straight
// to time. Internal to engine/tween.
#include <cstdint>
#include <vector>

#include "engine/tween/Track.h"

namespace tween {

class SequenceTrack final : public Track {
 public:
  void Add(std::uint64_t tweenId, float start, float end);
  float Length() const { return _length; }

  void Apply(float easedProgress) override;
  // A forward cycle finishes what it skipped over; then every part goes back to its start.
  void EndCycle(bool backwards) override;

 private:
  struct Entry {
    std::uint64_t tweenId;
    float start;
  };
  std::vector<Entry> _entries;
  float _length = 0.0f;
};

}  // namespace tween
