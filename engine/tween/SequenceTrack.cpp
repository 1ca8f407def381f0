#include "engine/tween/SequenceTrack.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace tween {

void SequenceTrack::Add(std::uint64_t tweenId, float start, float end) {
  _entries.push_back({tweenId, start});
  _length = std::max(_length, end);
}

void SequenceTrack::Apply(float easedProgress) {
  const bool atEnd = easedProgress >= 1.0f;
  const float time = easedProgress * _length;
  // By index: a completion may add to a sequence built on the fly.
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    const Entry entry = _entries[i];
    Tween* tween = Tweens::Find(entry.tweenId);
    if (!tween) continue;
    // At the very end every part finishes, whatever rounding left of its own time.
    if (atEnd) {
      tween->Finish();
    } else if (time >= entry.start) {
      tween->StepTo(time - entry.start);
    }
  }
}

void SequenceTrack::EndCycle(bool backwards) {
  if (!backwards) Apply(1.0f);
  // Latest first, so where parts share a value the earliest one's start is what stays.
  for (std::size_t i = _entries.size(); i-- > 0;) {
    if (Tween* tween = Tweens::Find(_entries[i].tweenId)) tween->Rewind();
  }
}

}  // namespace tween
