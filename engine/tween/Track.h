#pragma once
// What a tween moves. The tween calls Begin once, when its delay is over, then Apply with the
// eased progress (0 at the start, 1 at the end; overshooting eases go past both). A track may
// touch its target freely: the tween calls it only while the target lives.
#include <cmath>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/math/Math.h"

namespace tween {

class Track {
 public:
  virtual ~Track() = default;
  virtual void Begin() {}
  virtual void Apply(float easedProgress) = 0;
  // A looped tween left a cycle (played backwards when `backwards`) for the next one.
  virtual void EndCycle(bool /*backwards*/) {}
  // From start to end once begun, for tweens given a speed instead of a duration.
  virtual float Distance() const { return 0.0f; }
};

template <class V>
using Getter = std::function<V()>;
template <class V>
using Setter = std::function<void(const V&)>;

// A value moved from a start (given, or read when the tween begins) to an end through a setter.
// V is a float or a glm vector (positions, scales, colours).
template <class V>
class ValueTrack final : public Track {
 public:
  ValueTrack(Getter<V> get, Setter<V> set, V end) : _get(std::move(get)), _set(std::move(set)), _end(end) {}
  ValueTrack(V start, V end, Setter<V> set) : _set(std::move(set)), _start(start), _end(end) {}

  void Begin() override {
    if (_get) _start = _get();
  }
  void Apply(float easedProgress) override { _set(*_start + (_end - *_start) * easedProgress); }
  float Distance() const override {
    if constexpr (std::is_arithmetic_v<V>) {
      return std::abs(_end - *_start);
    } else {
      return glm::length(_end - *_start);
    }
  }

 private:
  Getter<V> _get;
  Setter<V> _set;
  std::optional<V> _start;
  V _end;
};

// Nothing to move: a timer that ends in its completion callback.
class CallTrack final : public Track {
 public:
  void Apply(float) override {}
};

}  // namespace tween
