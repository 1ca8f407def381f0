#pragma once
// Entities show themselves through two companions of their LocalToWorld: a SpriteRenderer, drawn
// from the world matrix (so rotation mirrors and spins and scale scales), and a Trail, fed the
// entity's world position every frame and drawn. Templates and disabled entities are skipped.
// Call both after the transforms are composed: the trails advance, then everything is drawn.
#include "engine/ecs/World.h"
#include "engine/render/Renderer.h"

namespace render {

// Ages every trail by deltaTime and records where its entity is now: the scaled frame time, so
// trails freeze while the game pauses.
void AdvanceTrails(ecs::World& world, float deltaTime);

void DrawEntities(ecs::World& world, Renderer& renderer);

}  // namespace render
