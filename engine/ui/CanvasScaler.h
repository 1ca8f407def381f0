#pragma once
// How big a canvas unit is on the screen. Scaling with the screen size blends, on a log scale,
// between matching the reference width (match 0) and the reference height (match 1), so a canvas
// built for 540x960 fits phones of other shapes.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler final : public scene::Component {
 public:
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  float2 referenceResolution{540.0f, 960.0f};
  float matchWidthOrHeight = 0.0f;
  float scaleFactor = 1.0f;  // for a constant pixel size

  // Screen pixels per canvas unit on a screen of this size.
  float ScaleFor(float2 screen) const;
};

}  // namespace ui
