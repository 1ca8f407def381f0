/*
 * Every call looks its tween up by id and changes it in place; where Find gives null, the call has
 * no effect. Setters return the handle itself, so they chain.
 */
#include "engine/tween/TweenHandle.h"

#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace tween {

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (Tween* tween = Tweens::Find(_id)) tween->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (Tween* tween = Tweens::Find(_id)) tween->delay = seconds;
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int cycles, LoopMode mode) {
  if (Tween* tween = Tweens::Find(_id)) tween->SetLoops(cycles, mode);
  return *this;
}

TweenHandle& TweenHandle::SetTimeMode(TimeMode mode) {
  if (Tween* tween = Tweens::Find(_id)) tween->timeMode = mode;
  return *this;
}

TweenHandle& TweenHandle::SetSpeedBased() {
  // The speed becomes a length in Tween::Begin, so setting this after the tween has begun changes
  // nothing.
  if (Tween* tween = Tweens::Find(_id)) tween->SetSpeedBased();
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> call) {
  if (Tween* tween = Tweens::Find(_id)) tween->onComplete = std::move(call);
  return *this;
}

bool TweenHandle::IsActive() const { return Tweens::Find(_id) != nullptr; }

void TweenHandle::Kill() {
  // Only marks the tween as ended; the sweep at the end of the next Advance frees it.
  if (Tween* tween = Tweens::Find(_id)) tween->Kill();
}

}  // namespace tween
