#pragma once
// Entities show themselves through two companions of their LocalToWorld: a SpriteRenderer, drawn
// from the world matrix (so rotation mirrors and spins and scale scales), and a Trail, fed the
// entity's world position every frame and drawn. Templates and disabled entities are skipped.
// Call after the transforms are composed.
#include "engine/ecs/World.h"
#include "engine/render/Renderer.h"

namespace render {

// trailDeltaTime ages the trails: the scaled frame time, so trails freeze while the game pauses.
void DrawEntities(ecs::World& world, Renderer& renderer, float trailDeltaTime);

}  // namespace render
