/*
 * Cuts an image's rectangle into mesh pieces and cuts its texture range by the same proportions,
 * so that a fill uncovers the picture and does not squeeze it. Slicing and linear fills emit
 * axis-aligned quads, the radial fill one fan around the centre. Positions have y up while v grows
 * downwards, so each function flips the vertical direction when it pairs the two.
 */
#include "engine/ui/ImageMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace ui {

void AppendSliced(UiMesh& mesh, const ImageQuad& whole, float4 borderUnits, float4 borderUv, bool fillCenter) {
  const float2 size = whole.max - whole.min;
  // Borders that do not fit shrink together, so a small panel keeps its corners whole.
  const float fitX = borderUnits.x + borderUnits.z > size.x ? size.x / (borderUnits.x + borderUnits.z) : 1.0f;
  // Borders of 30 and 30 in a height of 40 are scaled by 40/60 to 20 each, which leaves the middle
  // row no height. The texture borders are not scaled, so the whole corner still shows, only
  // smaller.
  const float fitY = borderUnits.y + borderUnits.w > size.y ? size.y / (borderUnits.y + borderUnits.w) : 1.0f;
  const std::array<float, 4> xs = {whole.min.x, whole.min.x + borderUnits.x * fitX, whole.max.x - borderUnits.z * fitX,
                                   whole.max.x};
  const std::array<float, 4> ys = {whole.min.y, whole.min.y + borderUnits.y * fitY, whole.max.y - borderUnits.w * fitY,
                                   whole.max.y};
  const float4 uv = whole.uv;
  const std::array<float, 4> us = {uv.x, uv.x + borderUv.x, uv.z - borderUv.z, uv.z};
  // Row 0 is the bottom one, but a quad takes its top v before its bottom v, hence row + 1 ahead
  // of row below.
  const std::array<float, 4> vs = {uv.w, uv.w - borderUv.y, uv.y + borderUv.w, uv.y};  // bottom up
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && !fillCenter) continue;
      mesh.AxisQuad(whole.texture, float2(xs[column], ys[row]), float2(xs[column + 1], ys[row + 1]),
                    float4(us[column], vs[row + 1], us[column + 1], vs[row]), whole.colour);
    }
  }
}

// Expects amount in [0, 1]. An origin that does not fit the method falls to the else branch: left
// for horizontal, bottom for vertical.
void AppendLinearFill(UiMesh& mesh, const ImageQuad& whole, FillMethod method, FillOrigin origin, float amount) {
  float2 min = whole.min, max = whole.max;
  float4 uv = whole.uv;
  if (method == FillMethod::Horizontal) {
    if (origin == FillOrigin::Right) {
      // The edge at the origin stays and the other one moves: 200 units at 0.25 from the right
      // keep the last 50, with the last quarter of the u range.
      min.x = max.x - (max.x - min.x) * amount;
      uv.x = uv.z - (uv.z - uv.x) * amount;
    } else {
      max.x = min.x + (max.x - min.x) * amount;
      uv.z = uv.x + (uv.z - uv.x) * amount;
    }
  } else if (origin == FillOrigin::Top) {
    // The top edge is max.y but uv.y, so the lower end moves in both: min.y and uv.w.
    min.y = max.y - (max.y - min.y) * amount;
    uv.w = uv.y + (uv.w - uv.y) * amount;
  } else {
    max.y = min.y + (max.y - min.y) * amount;
    uv.y = uv.w - (uv.w - uv.y) * amount;
  }
  mesh.AxisQuad(whole.texture, min, max, uv, whole.colour);
}

void AppendRadialFill(UiMesh& mesh, const ImageQuad& whole, FillOrigin origin, bool clockwise, float amount) {
  if (amount <= 0.0f) return;
  constexpr float PI = std::numbers::pi_v<float>;
  constexpr float TURN = 2.0f * PI;
  // Angles are those of the unit square the rectangle is stretched from, so corners sit at 45°.
  const std::array<float, 4> originAngles = {-0.5f * PI, 0.0f, 0.5f * PI, PI};  // bottom, right, top, left
  // Indexes by the enumerator's value, so the angles above must keep the order of FillOrigin.
  const float start = originAngles[static_cast<std::size_t>(origin)];
  const float sweep = std::min(amount, 1.0f) * TURN;
  const float turn = clockwise ? -1.0f : 1.0f;

  // Offsets are angles travelled from the start in the fill's direction. Corners passed on the way
  // need points of their own, or the fan would cut straight across them. Clockwise from the top at
  // 0.25, the sweep is 90° and the offsets are 0, 45 and 90: top centre, top right corner, right
  // centre.
  std::vector<float> offsets = {0.0f};
  for (int k = 0; k < 4; ++k) {
    const float corner = PI * (0.25f + 0.5f * static_cast<float>(k));
    float offset = std::fmod(turn * (corner - start), TURN);
    // fmod keeps the sign of its first argument, so a corner behind the start comes out negative
    // and is moved to the end of the turn.
    if (offset < 0.0f) offset += TURN;
    if (offset > 0.0f && offset < sweep) offsets.push_back(offset);
  }
  std::sort(offsets.begin(), offsets.end());
  offsets.push_back(sweep);

  const float2 centre = (whole.min + whole.max) * 0.5f;
  const float2 half = (whole.max - whole.min) * 0.5f;
  const float4 uv = whole.uv;
  auto uvAt = [&](float2 unit) {
    return float2(uv.x + (unit.x * 0.5f + 0.5f) * (uv.z - uv.x), uv.w - (unit.y * 0.5f + 0.5f) * (uv.w - uv.y));
  };
  std::vector<float2> points = {centre};
  std::vector<float2> uvs = {uvAt(float2(0.0f))};
  for (float offset : offsets) {
    const float angle = start + turn * offset;
    const float2 direction(std::cos(angle), std::sin(angle));
    // Pushes the direction from the unit circle out to the square's edge: at 45° (0.707, 0.707)
    // becomes (1, 1). The larger component is never below about 0.707, so the division holds.
    const float2 unit = direction / std::max(std::abs(direction.x), std::abs(direction.y));
    points.push_back(centre + unit * half);
    uvs.push_back(uvAt(unit));
  }
  mesh.Fan(whole.texture, points, uvs, whole.colour);
}

}  // namespace ui
