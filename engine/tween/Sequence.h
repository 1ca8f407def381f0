#pragma once
// Tweens and calls played one after another (Append) or together (Join), as one tween: it is
// killed, timed and completed as a whole. Build it right after creating it; the tweens put in
// stop running on their own and follow the sequence's clock. An endless or speed-based tween has
// no known end, so it cannot be put in a sequence; an empty handle (a tween that never started)
// is skipped.
#include <cstdint>
#include <functional>

#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenModes.h"

namespace tween {

class Sequence {
 public:
  Sequence() = default;

  // After everything appended so far.
  Sequence& Append(TweenHandle tween);
  // At the same start as the last thing appended.
  Sequence& Join(TweenHandle tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> call);

  // Runs once, after its last part.
  Sequence& OnComplete(std::function<void()> call);
  Sequence& SetTimeMode(TimeMode mode);

  // For keeping it in a TweenHandle field, to kill it later.
  TweenHandle Handle() const { return _handle; }
  bool IsActive() const { return _handle.IsActive(); }
  void Kill() { _handle.Kill(); }

 private:
  friend class Tweens;
  explicit Sequence(TweenHandle handle) : _handle(handle) {}

  Sequence& Insert(float at, TweenHandle tween);

  TweenHandle _handle;
  float _lastStart = 0.0f;
};

}  // namespace tween
