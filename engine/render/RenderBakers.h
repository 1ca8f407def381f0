#pragma once
// Registers the baker of "SpriteRenderer" (a SpriteRenderer component; see
// SpriteRendererAuthoring for the fields).
namespace render {

void RegisterRenderBakers();

}  // namespace render
