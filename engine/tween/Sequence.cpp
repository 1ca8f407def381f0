/*
 * Places tweens on the timeline of one owning tween, which is looked up by id on each call. Append
 * and Join differ only in the start time they give Insert, which does the checks, claims the part
 * and lengthens the owner. If the owner or the part no longer exists, the call changes nothing.
 */
#include "engine/tween/Sequence.h"

#include <stdexcept>
#include <utility>

#include "engine/tween/SequenceTrack.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace tween {

Sequence& Sequence::Append(TweenHandle tween) {
  // The casts here and in Insert rely on the handle naming a tween whose track is a SequenceTrack.
  Tween* self = Tweens::Find(_handle.Id());
  return Insert(self ? static_cast<SequenceTrack&>(self->GetTrack()).Length() : 0.0f, tween);
}

// After appending 1 s and 2 s parts, the last start is 1; joining a 5 s part runs it from 1 to 6,
// so the next Append starts at 6.
Sequence& Sequence::Join(TweenHandle tween) { return Insert(_lastStart, tween); }

Sequence& Sequence::AppendInterval(float seconds) {
  // An empty call after a delay fills the gap, since only a part can lengthen the track.
  return Append(Tweens::DelayedCall(seconds, [] {}));
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
  return Append(Tweens::DelayedCall(0.0f, std::move(call)));
}

Sequence& Sequence::OnComplete(std::function<void()> call) {
  _handle.OnComplete(std::move(call));
  return *this;
}

Sequence& Sequence::SetTimeMode(TimeMode mode) {
  _handle.SetTimeMode(mode);
  return *this;
}

Sequence& Sequence::Insert(float at, TweenHandle tween) {
  Tween* self = Tweens::Find(_handle.Id());
  Tween* part = Tweens::Find(tween.Id());
  if (!self || !part) return *this;
  // All checks come before the first change, so a throw leaves both the sequence and the part as
  // they were.
  if (part->IsEndless() || part->IsSpeedBased()) {
    throw std::logic_error("an endless or speed-based tween has no end to sequence after");
  }
  if (part->sequenceId != 0) throw std::logic_error("a tween can be in one sequence only");
  part->sequenceId = self->Id();
  auto& track = static_cast<SequenceTrack&>(self->GetTrack());
  track.Add(part->Id(), at, at + part->Length());
  // The owner's duration must follow the track's length, because the track turns progress into
  // time by multiplying by that length.
  self->SetDuration(track.Length());
  _lastStart = at;
  return *this;
}

}  // namespace tween
