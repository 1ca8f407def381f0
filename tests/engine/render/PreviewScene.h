#pragma once
// A small field scene for the real-window test and for looking at the art: grass, the gardener,
// potatoes walking, dying and flashing, orbs, a trail, damage numbers and a frame-rate readout.
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRegistry.h"

namespace render::testing {

// The gardener stands at the world origin, under the centre of the screen.
void SubmitPreviewScene(Renderer& renderer, const SpriteRegistry& sprites, Trail& trail);

}  // namespace render::testing
