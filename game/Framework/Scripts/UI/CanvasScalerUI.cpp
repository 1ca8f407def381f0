#include "Framework/Scripts/UI/CanvasScalerUI.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

void CanvasScalerUI::SetScale() {
  if (!AutoScale) return;
  auto* scaler = GetComponent<ui::CanvasScaler>();
  auto* rect = GetComponent<ui::RectTransform>();
  if (!scaler || !rect) return;
  const float2 size = rect->Size();
  // A canvas with no height yet (or no size at all) matches height, never 0 / 0.
  scaler->matchWidthOrHeight = size.y <= 0.0f || size.x / size.y >= WIDE_RATIO ? 1.0f : 0.0f;
}

void CanvasScalerUI::RemapRefs(const scene::RefRemap& remap) {
  remap(txt);
  remap(txt2);
  remap(txt3);
  remap(globalTime);
}
