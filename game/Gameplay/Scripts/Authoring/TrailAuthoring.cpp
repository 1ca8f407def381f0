/*
 * Reads a trail's optional settings over the engine's defaults and attaches the result to the
 * entity unchanged.
 */
#include "Gameplay/Scripts/Authoring/TrailAuthoring.h"

#include "engine/render/AuthoringFields.h"

namespace {

constexpr float MAX_TIME = 60.0f;
constexpr float MAX_WIDTH = 100.0f;

}  // namespace

TrailAuthoring TrailAuthoring::Read(const core::DataReader& data) {
  TrailAuthoring authoring;
  render::Trail& trail = authoring.trailRenderer;
  // The sorting layer is fixed here; the editor data has no field for it.
  trail.layer = render::SortingLayers::Named("Effect");
  // A missing key keeps the default, while a present one must lie within 0 to MAX_TIME.
  if (data.Has("time")) trail.time = data.FloatInRange("time", 0.0f, MAX_TIME);
  if (data.Has("startWidth")) trail.startWidth = data.FloatInRange("startWidth", 0.0f, MAX_WIDTH);
  if (data.Has("endWidth")) trail.endWidth = data.FloatInRange("endWidth", 0.0f, MAX_WIDTH);
  if (data.Has("color")) trail.color = render::ReadColor(data["color"]);
  return authoring;
}

void TrailBaker::Bake(const TrailAuthoring& authoring, ecs::BakeContext& context) const {
  context.AddComponent(authoring.trailRenderer);
}
