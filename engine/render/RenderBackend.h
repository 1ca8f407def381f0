#pragma once
// Where built batches go: a real SDL renderer, or nothing at all for headless runs.
#include "engine/math/Math.h"
#include "engine/render/BatchBuilder.h"
#include "engine/render/TextureBank.h"

namespace render {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void Clear(float4 colour) = 0;
  // One draw call per batch; textures whose bank version moved on are uploaded first.
  virtual void Draw(const BatchList& batches, const TextureBank& textures) = 0;
  virtual void Present() = 0;
};

}  // namespace render
