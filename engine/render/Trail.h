#pragma once
// A fading ribbon behind a moving point. Fed the point's world position every frame, it keeps the
// positions of the last `time` seconds; the newest end is `startWidth` wide and opaque, the oldest
// `endWidth` wide and fully faded.
#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/SortingLayer.h"

namespace render {

struct TrailPoint {
  float3 position{0.0f};
  float age = 0.0f;  // seconds since it was added
};

class Trail {
 public:
  float time = 0.3f;
  float startWidth = 0.2f;
  float endWidth = 0.0f;
  float4 color{1.0f};
  float minVertexDistance = 0.05f;  // closer moves update the head instead of adding a point
  SortingLayer layer = SortingLayers::Default();
  int orderInLayer = 0;
  bool emitting = true;

  // Ages the points by deltaTime, drops the expired ones, then records where the point is now.
  void AddPosition(float3 position, float deltaTime);
  // Call when the point jumps (a pooled object reused), so no ribbon spans the jump.
  void Clear() { _points.clear(); }

  std::span<const TrailPoint> Points() const { return _points; }  // oldest first
  float WidthAt(float age) const;
  float AlphaAt(float age) const;

 private:
  std::vector<TrailPoint> _points;
};

}  // namespace render
