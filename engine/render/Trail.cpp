#include "engine/render/Trail.h"

#include <algorithm>

namespace render {

void Trail::AddPosition(float3 position, float deltaTime) {
  for (TrailPoint& p : _points) p.age += deltaTime;
  const auto expired = std::find_if(_points.begin(), _points.end(),
                                    [&](const TrailPoint& p) { return p.age < time; });
  _points.erase(_points.begin(), expired);
  if (!emitting) return;

  // The head always follows the point; a new point is kept only once it has moved far enough,
  // so a slow mover does not pile up points.
  if (_points.size() >= 2) {
    const TrailPoint& previous = _points[_points.size() - 2];
    const float3 step = position - previous.position;
    if (glm::dot(step, step) < minVertexDistance * minVertexDistance) {
      _points.back() = {position, 0.0f};
      return;
    }
  }
  _points.push_back({position, 0.0f});
}

float Trail::WidthAt(float age) const {
  const float t = time > 0.0f ? std::clamp(age / time, 0.0f, 1.0f) : 1.0f;
  return startWidth + (endWidth - startWidth) * t;
}

float Trail::AlphaAt(float age) const {
  const float t = time > 0.0f ? std::clamp(age / time, 0.0f, 1.0f) : 1.0f;
  return color.a * (1.0f - t);
}

}  // namespace render
