#pragma once
// The look and motion of one kind of damage number: it rises by riseDistance (fast at first,
// then settling) and fades out over the second half of its lifetime.
#include "engine/render/TextMesh.h"

struct DamageNumber {
  static constexpr int ON_TOP_OF_PROJECTILES = 1000;
  float lifetime = 0.8f;     // seconds
  float riseDistance = 0.7f;  // world units
  render::TextStyle style{.size = 0.55f,
                          .color = float4(1.0f),
                          .bold = true,
                          .outline = true,
                          .outlineColor = float4(0.08f, 0.05f, 0.05f, 1.0f),
                          // Over the units and their shots, under every panel and box.
                          .layer = render::SortingLayers::Named("Projectile"),
                          .orderInLayer = ON_TOP_OF_PROJECTILES};
};
