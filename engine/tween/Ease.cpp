/*
 * Computes eased progress from linear progress with one closed formula per curve. Evaluate picks
 * the curve and keeps no state; it does not clamp `t`, so callers pass 0..1.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace tween {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

float OutBounce(float t) {
  // Four parabolic hops, each lower than the one before.
  constexpr float n = 7.5625f;
  // n is d squared, so the first hop reaches exactly 1 at t = 1/d. Each later hop shifts t to its
  // own lowest point and adds that height: at t = 2/d the second gives 0.25 + 0.75 = 1, so the
  // pieces meet.
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float OutElastic(float t) {
  // The ends are returned exactly because the formula misses the last one: at t = 1 it gives about
  // 1.0005.
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  constexpr float period = 0.3f;
  return std::pow(2.0f, -10.0f * t) * std::sin((t - period / 4.0f) * (2.0f * PI) / period) + 1.0f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.0f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InSine: return 1.0f - std::cos(t * PI / 2.0f);
    case Ease::OutSine: return std::sin(t * PI / 2.0f);
    case Ease::InOutSine: return -(std::cos(PI * t) - 1.0f) / 2.0f;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      const float u = t - 1.0f;
      return u * u * u + 1.0f;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4.0f * t * t * t;
      // Both halves meet at 0.5: the first tends to 4 * 0.125 = 0.5, and here u = -1 gives -0.5 +
      // 1 = 0.5.
      const float u = 2.0f * t - 2.0f;
      return 0.5f * u * u * u + 1.0f;
    }
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return u * u * ((BACK_OVERSHOOT + 1.0f) * u + BACK_OVERSHOOT) + 1.0f;
    }
    case Ease::OutBounce: return OutBounce(t);
    case Ease::OutElastic: return OutElastic(t);
  }
  // Reached only by a value that is none of the enumerators; it then runs linearly.
  return t;
}

}  // namespace tween
