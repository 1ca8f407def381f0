#pragma once
// Draws batches with SDL_RenderGeometry, one call per batch, on a renderer it does not own
// (a window's, or a software renderer on a surface). Bank pictures become streaming textures,
// uploaded again when their version moves on.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace render {

class SdlBackend final : public RenderBackend {
 public:
  explicit SdlBackend(SDL_Renderer* renderer) : _renderer(renderer) {}
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  void Clear(float4 colour) override;
  void Draw(const BatchList& batches, const TextureBank& textures) override;
  void Present() override;

  int DrawCallsLastFrame() const { return _drawCalls; }

 private:
  struct Uploaded {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
  };

  SDL_Texture* Texture(int id, const TextureBank& textures);

  SDL_Renderer* _renderer;
  std::vector<Uploaded> _textures;
  int _drawCalls = 0;
  bool _loggedFailure = false;
};

}  // namespace render
