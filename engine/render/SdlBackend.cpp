/*
 * Replays batches through an SDL renderer, keeping one texture per bank id. Clear starts a frame
 * and resets the call count, Draw fetches each batch's texture and submits its geometry, and
 * Present shows the result. Pictures are uploaded on first use and again only when their version
 * differs from the one stored.
 */
#include "engine/render/SdlBackend.h"

#include "engine/core/Log.h"
#include "engine/render/VertexColor.h"

namespace render {

// The renderer must still exist here, as destroying it frees its textures too.
SdlBackend::~SdlBackend() {
  for (Uploaded& u : _textures) {
    if (u.texture) SDL_DestroyTexture(u.texture);
  }
}

void SdlBackend::Clear(float4 colour) {
  // Clearing covers the letterbox bars too: they go black, the picture area takes the colour.
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
  SDL_RenderClear(_renderer);
  const SDL_Color c = ToVertexColor(colour);
  SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(_renderer, nullptr);
  _drawCalls = 0;
}

SDL_Texture* SdlBackend::Texture(int id, const TextureBank& textures) {
  // A negative id means untextured geometry, which SDL draws from vertex colours alone.
  if (id < 0) return nullptr;
  if (_textures.size() <= static_cast<std::size_t>(id)) _textures.resize(static_cast<std::size_t>(id) + 1);
  Uploaded& slot = _textures[static_cast<std::size_t>(id)];
  const std::uint64_t version = textures.Version(id);
  if (slot.texture && slot.version == version) return slot.texture;

  const Image& image = textures.Get(id);
  // Size and filtering are taken once, at creation; later versions replace only the pixels. If
  // creation fails the slot stays empty, so the next use tries again.
  if (!slot.texture) {
    slot.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     image.width, image.height);
    if (!slot.texture) {
      core::Log::Error("render: cannot create a {}x{} texture: {}", image.width, image.height, SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(slot.texture, image.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  }
  SDL_UpdateTexture(slot.texture, nullptr, image.rgba.data(), image.width * 4);
  slot.version = version;
  return slot.texture;
}

void SdlBackend::Draw(const BatchList& batches, const TextureBank& textures) {
  for (const Batch& batch : batches.batches) {
    SDL_Texture* texture = Texture(batch.texture, textures);
    // A textured batch without its texture is skipped, as passing null would draw it as plain
    // coloured shapes.
    if (batch.texture >= 0 && !texture) continue;
    // SDL counts indices from the vertex pointer it is given, so a batch's indices are relative to
    // its firstVertex.
    const int result = SDL_RenderGeometry(_renderer, texture, batches.vertices.data() + batch.firstVertex,
                                          batch.vertexCount, batches.indices.data() + batch.firstIndex,
                                          batch.indexCount);
    // Logged once per backend, so a lasting failure does not fill the log every frame.
    if (result != 0 && !_loggedFailure) {
      core::Log::Error("render: drawing failed: {}", SDL_GetError());
      _loggedFailure = true;
    }
    ++_drawCalls;
  }
}

void SdlBackend::Present() { SDL_RenderPresent(_renderer); }

}  // namespace render
