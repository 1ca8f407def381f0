#pragma once
// Easing curves: each maps linear progress 0..1 to eased progress, 0 at 0 and 1 at 1. Back and
// elastic leave 0..1 on the way (they overshoot), bounce stays inside it.
namespace tween {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InSine,
  OutSine,
  InOutSine,
  InCubic,
  OutCubic,
  InOutCubic,
  OutBack,
  OutBounce,
  OutElastic,
};

// What a tween uses when its caller names no ease.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;
// How far the back curve swings past its end: about 10% of the distance.
inline constexpr float BACK_OVERSHOOT = 1.70158f;

float Evaluate(Ease ease, float t);

}  // namespace tween
