#include "engine/tween/Tween.h"

#include <cmath>
#include <utility>

namespace tween {

Tween::Tween(std::uint64_t id, scene::Ref<scene::Object> target, std::unique_ptr<Track> track, float duration,
             TimeMode mode)
    : timeMode(mode),
      _id(id),
      _target(std::move(target)),
      _bound(static_cast<bool>(_target)),
      _track(std::move(track)),
      _duration(duration) {}

float Tween::Length() const { return delay + _duration * static_cast<float>(_loops); }

void Tween::StepTo(float time) {
  if (!_alive) return;
  if (TargetGone()) {
    _alive = false;
    return;
  }
  if (time < delay) return;
  Begin();
  // A tween with no length, or one at the end of its last cycle, is done at once.
  const float cycles = _duration > 0.0f ? (time - delay) / _duration : 0.0f;
  if (_duration <= 0.0f || (!IsEndless() && cycles >= static_cast<float>(_loops))) {
    Finish();
    return;
  }
  const float whole = std::floor(cycles);
  ApplyCycle(static_cast<int>(whole), cycles - whole);
}

void Tween::Finish() {
  if (!_alive) return;
  if (TargetGone()) {
    _alive = false;
    return;
  }
  Begin();
  ApplyCycle(IsEndless() ? 0 : _loops - 1, 1.0f);
  Complete();
}

void Tween::Begin() {
  if (_begun) return;
  _begun = true;
  _track->Begin();
  // A speed-based tween learns its length from the distance it has to go.
  if (_speedBased) _duration = _duration > 0.0f ? _track->Distance() / _duration : 0.0f;
}

void Tween::ApplyCycle(int cycle, float progress) {
  // Every cycle passed since the last step ends first: a sequence replays its parts in each.
  for (; _cycle < cycle; ++_cycle) _track->EndCycle(IsBackwards(_cycle));
  _track->Apply(Evaluate(ease, IsBackwards(cycle) ? 1.0f - progress : progress));
}

void Tween::Rewind() {
  _completed = false;
  _cycle = 0;
  if (_begun) _track->Apply(Evaluate(ease, 0.0f));
}

void Tween::Complete() {
  if (sequenceId != 0) {
    // A sequence part lives as long as its sequence, which may loop and play it again.
    if (std::exchange(_completed, true)) return;
    if (auto call = onComplete) call();
    return;
  }
  _alive = false;
  // Moved out first: the callback may start tweens, and must run once only.
  if (auto call = std::move(onComplete)) call();
}

}  // namespace tween
