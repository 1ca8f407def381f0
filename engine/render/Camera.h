#pragma once
// The orthographic main camera. It looks down -Z at the XY plane; Z is only depth, so only x and y
// of a position reach the screen. Screen coordinates are logical pixels, y down, origin top-left.
#include "engine/math/Math.h"

namespace render {

struct Camera {
  float3 position{0.0f, 0.0f, -10.0f};
  float orthographicSize = 5.0f;        // half the view height in world units
  float2 viewportSize{540.0f, 960.0f};  // logical pixels

  float PixelsPerUnit() const { return viewportSize.y / (2.0f * orthographicSize); }
  float2 ViewSizeInWorld() const { return viewportSize / PixelsPerUnit(); }

  float2 WorldToScreen(float3 world) const {
    const float scale = PixelsPerUnit();
    return float2(viewportSize.x * 0.5f + (world.x - position.x) * scale,
                  viewportSize.y * 0.5f - (world.y - position.y) * scale);
  }

  // The point on the z = 0 plane under a screen point.
  float3 ScreenToWorld(float2 screen) const {
    const float scale = PixelsPerUnit();
    return float3(position.x + (screen.x - viewportSize.x * 0.5f) / scale,
                  position.y - (screen.y - viewportSize.y * 0.5f) / scale, 0.0f);
  }
};

}  // namespace render
