#pragma once
// The shapes an image can take, in rect-local units (y up), each with the matching part of the
// texture. The radial fill sweeps from its origin's edge centre about the rectangle's centre and
// follows the rectangle's edges, so a quarter covers exactly a quarter of it.
#include "engine/math/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiMesh.h"

namespace ui {

struct ImageQuad {
  int texture = -1;
  float2 min{0.0f};
  float2 max{0.0f};
  float4 uv{0.0f};  // u0, v0 (top), u1, v1 (bottom)
  float4 colour{1.0f};
};

void AppendSliced(UiMesh& mesh, const ImageQuad& whole, float4 borderUnits, float4 borderUv, bool fillCenter);
void AppendLinearFill(UiMesh& mesh, const ImageQuad& whole, FillMethod method, FillOrigin origin, float amount);
void AppendRadialFill(UiMesh& mesh, const ImageQuad& whole, FillOrigin origin, bool clockwise, float amount);

}  // namespace ui
