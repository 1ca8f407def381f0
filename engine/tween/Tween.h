#pragma once
// One running tween: its target, track, timing and loops. Stepped to an absolute time since it
// was made, so a long frame or a sequence seeking through it lands where it should. Internal to
// engine/tween: games hold a TweenHandle.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Track.h"
#include "engine/tween/TweenModes.h"

namespace tween {

class Tween {
 public:
  // An empty `target` means a tween that needs none (a delayed call).
  Tween(std::uint64_t id, scene::Ref<scene::Object> target, std::unique_ptr<Track> track, float duration,
        TimeMode mode);

  std::uint64_t Id() const { return _id; }
  bool Alive() const { return _alive; }
  bool TargetGone() const { return _bound && !_target; }
  bool IsOn(const scene::Object& target) const { return _bound && _target.Get() == &target; }
  // Delay plus every cycle; meaningless for endless or speed-based tweens.
  float Length() const;
  bool IsEndless() const { return _loops == ENDLESS; }
  bool IsSpeedBased() const { return _speedBased; }

  // Goes to `time` seconds after the start. Drops the tween, untouched, when its target is gone;
  // finishes it (and calls its completion) once the last cycle is over.
  void StepTo(float time);
  // Ends it at the end of its last cycle, whatever the time (a sequence's last step).
  void Finish();
  void Kill() { _alive = false; }
  // A part of a looping sequence back at its start, ready to play and complete again.
  void Rewind();

  // Time stepped so far by the frame loop, in this tween's own time mode.
  float elapsed = 0.0f;
  // Made since the last tween step: its first step only lays down the start.
  bool fresh = true;
  // Id of the sequence that steps it (0: the frame loop steps it).
  std::uint64_t sequenceId = 0;

  Ease ease = DEFAULT_EASE;
  float delay = 0.0f;
  TimeMode timeMode;
  std::function<void()> onComplete;

  // Any negative count is endless; none at all still plays once.
  void SetLoops(int loops, LoopMode mode) {
    _loops = loops < 0 ? ENDLESS : std::max(loops, 1);
    _loopMode = mode;
  }
  void SetSpeedBased() { _speedBased = true; }
  void SetDuration(float duration) { _duration = duration; }
  Track& GetTrack() { return *_track; }

 private:
  void Begin();
  bool IsBackwards(int cycle) const { return _loopMode == LoopMode::Yoyo && cycle % 2 == 1; }
  void ApplyCycle(int cycle, float progress);
  void Complete();

  std::uint64_t _id;
  scene::Ref<scene::Object> _target;
  bool _bound;
  std::unique_ptr<Track> _track;
  float _duration;
  int _loops = 1;
  LoopMode _loopMode = LoopMode::Restart;
  bool _speedBased = false;
  bool _begun = false;
  bool _alive = true;
  // The cycle last applied.
  int _cycle = 0;
  // A sequence part that completed in its sequence's current cycle.
  bool _completed = false;
};

}  // namespace tween
