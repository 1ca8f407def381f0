#pragma once
// The trail behind a scene object and its baker:
//
//   "Trail": { "time": 0.3, "startWidth": 0.2, "endWidth": 0, "color": [1, 1, 1, 1] }
//
// Every field is optional (the engine trail's defaults). The baker attaches the engine's
// render::Trail, which the renderer feeds with the entity's position each frame; no system reads it.
#include "engine/core/DataReader.h"
#include "engine/ecs/Baker.h"
#include "engine/render/Trail.h"

struct TrailAuthoring {
  render::Trail trailRenderer;

  static TrailAuthoring Read(const core::DataReader& data);
};

class TrailBaker final : public ecs::Baker<TrailAuthoring> {
 public:
  void Bake(const TrailAuthoring& authoring, ecs::BakeContext& context) const override;
};
