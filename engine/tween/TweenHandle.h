#pragma once
// The caller's grip on a tween: set it up right after starting it, kill it, ask whether it
// still runs. An empty handle, or one whose tween has ended, does nothing and reads inactive;
// ids are never reused, so an old handle never reaches a newer tween.
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenModes.h"

namespace tween {

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::uint64_t id) : _id(id) {}

  TweenHandle& SetEase(Ease ease);
  // Waits this long before it begins; the start value is read when it begins.
  TweenHandle& SetDelay(float seconds);
  // `cycles` in all (ENDLESS, or any negative count, for ever); an endless tween never completes.
  TweenHandle& SetLoops(int cycles, LoopMode mode = LoopMode::Restart);
  TweenHandle& SetTimeMode(TimeMode mode);
  // Reads the duration it was given as units per second.
  TweenHandle& SetSpeedBased();
  // Runs once, when the last cycle ends; never for a killed tween or one whose target is gone.
  TweenHandle& OnComplete(std::function<void()> call);

  bool IsActive() const;
  // Stops it where it is, without its completion.
  void Kill();

  std::uint64_t Id() const { return _id; }

 private:
  std::uint64_t _id = 0;
};

}  // namespace tween
