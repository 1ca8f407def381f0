#pragma once
// The tweens of the application, advanced once per frame after LateUpdate and routines. Any
// value of any scene object can be tweened through a setter; the tween checks its target before
// each step and drops itself, without touching anything, once the target is destroyed.
//
//   tween::Tweens::FromTo<float>(image, 0.0f, 1.0f, 0.5f, [&image](float a) { image.SetAlpha(a); })
//       .SetEase(tween::Ease::InOutSine)
//       .SetLoops(tween::ENDLESS, tween::LoopMode::Yoyo);
//
// Tweens run on real time unless told otherwise (SetDefaultTimeMode changes that for the whole
// project), so panels opened while the game is paused still animate. Main thread only.
#include <cstddef>
#include <functional>
#include <memory>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Track.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenModes.h"

namespace core {
class Application;
}

namespace tween {

class Tween;

class Tweens {
 public:
  // From the value `get` reads when the tween begins, to `end`.
  template <class V>
  static TweenHandle To(scene::Ref<scene::Object> target, Getter<V> get, Setter<V> set, V end, float duration) {
    return Play(std::move(target), std::make_unique<ValueTrack<V>>(std::move(get), std::move(set), end), duration);
  }
  template <class V>
  static TweenHandle FromTo(scene::Ref<scene::Object> target, V start, V end, float duration, Setter<V> set) {
    return Play(std::move(target), std::make_unique<ValueTrack<V>>(start, end, std::move(set)), duration);
  }
  // Any track on `target`. An empty or destroyed target starts nothing and gives an empty handle.
  static TweenHandle Play(scene::Ref<scene::Object> target, std::unique_ptr<Track> track, float duration);

  // Calls `call` after `delay` seconds; with an owner, only if the owner still lives then.
  static TweenHandle DelayedCall(float delay, std::function<void()> call);
  static TweenHandle DelayedCall(scene::Ref<scene::Object> owner, float delay, std::function<void()> call);

  static Sequence CreateSequence();

  // Kills every tween on this object; returns how many.
  static int Kill(const scene::Object& target);
  static void KillAll();
  static std::size_t ActiveCount();

  static TimeMode DefaultTimeMode();
  static void SetDefaultTimeMode(TimeMode mode);

  // Adds the tween step to the frame loop.
  static void Attach(core::Application& app);
  static void Advance(float realDelta, float scaledDelta);
  // Kills everything and restores the default time mode (a test, a new run).
  static void Reset();

 private:
  friend class TweenHandle;
  friend class Sequence;
  friend class SequenceTrack;

  static Tween* Find(std::uint64_t id);
  static Tween& Add(scene::Ref<scene::Object> target, std::unique_ptr<Track> track, float duration);
};

}  // namespace tween
