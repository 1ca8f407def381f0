#pragma once
// A 2D affine map (x axis, y axis, origin): rect-local points to canvas or screen points. The UI
// composes these down its hierarchy; full 4x4 matrices would cost more and say nothing extra.
#include <cmath>
#include <optional>

#include "engine/math/Math.h"

namespace ui {

struct Affine2 {
  float2 x{1.0f, 0.0f};
  float2 y{0.0f, 1.0f};
  float2 origin{0.0f};

  float2 Apply(float2 p) const { return origin + x * p.x + y * p.y; }

  Affine2 operator*(const Affine2& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, Apply(inner.origin)};
  }

  // Null for a map that flattens the plane (a zero scale): nothing can be hit through it.
  std::optional<Affine2> Inverse() const {
    const float det = x.x * y.y - y.x * x.y;
    if (std::abs(det) < 1e-12f) return std::nullopt;
    const float2 ix(y.y / det, -x.y / det);
    const float2 iy(-y.x / det, x.x / det);
    return Affine2{ix, iy, -(ix * origin.x + iy * origin.y)};
  }

  static Affine2 Translate(float2 t) { return {{1.0f, 0.0f}, {0.0f, 1.0f}, t}; }
  // Rotation by `radians` counter-clockwise (y up), then scale.
  static Affine2 RotateScale(float radians, float2 scale) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {float2(c, s) * scale.x, float2(-s, c) * scale.y, float2(0.0f)};
  }
};

}  // namespace ui
