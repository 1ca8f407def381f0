/*
 * Gives the canvas scale, either fixed or blended from the width and height ratios.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace ui {

float CanvasScaler::ScaleFor(float2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) {
    return 1.0f;
  }
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float logWidth = std::log2(screen.x / referenceResolution.x);
  const float logHeight = std::log2(screen.y / referenceResolution.y);
  // At match 0.5, twice the reference width and half its height give logs 1 and -1, so the scale
  // is 1, where averaging the ratios would give 1.25.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace ui
