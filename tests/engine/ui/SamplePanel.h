#pragma once
// A sample screen for looking at the UI: a sliced panel with an outlined title, a price with an
// inline coin, a bar, a radial timer, a slider, a toggle and two buttons, centred on a 540x960
// canvas, and a world-space health bar under it. Its frame art is drawn here, for tests only.
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/Image.h"

namespace uitest {

struct SamplePanel {
  ui::Image* panel = nullptr;
  ui::Image* timer = nullptr;
};

// Adds the frame art to the registry and builds the screen in the active scene.
SamplePanel BuildSamplePanel(render::SpriteRegistry& sprites);

}  // namespace uitest
