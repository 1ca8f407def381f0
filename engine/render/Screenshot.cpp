#include "engine/render/Screenshot.h"

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace render {

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path) {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
    core::Log::Error("screenshot: no output size: {}", SDL_GetError());
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    core::Log::Error("screenshot: {}", SDL_GetError());
    return false;
  }
  // Read the whole output, not only the letterboxed viewport.
  SDL_Rect viewport;
  float scaleX = 1.0f, scaleY = 1.0f;
  int logicalW = 0, logicalH = 0;
  SDL_RenderGetViewport(renderer, &viewport);
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  SDL_RenderGetLogicalSize(renderer, &logicalW, &logicalH);
  SDL_RenderSetLogicalSize(renderer, 0, 0);
  SDL_RenderSetScale(renderer, 1.0f, 1.0f);
  SDL_RenderSetViewport(renderer, nullptr);
  const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
  if (logicalW > 0) {
    SDL_RenderSetLogicalSize(renderer, logicalW, logicalH);
  } else {
    SDL_RenderSetScale(renderer, scaleX, scaleY);
    SDL_RenderSetViewport(renderer, &viewport);
  }
  bool saved = false;
  if (!read) {
    core::Log::Error("screenshot: cannot read the frame: {}", SDL_GetError());
  } else if (IMG_SavePNG(surface, path.c_str()) != 0) {
    core::Log::Error("screenshot: cannot write {}: {}", path, IMG_GetError());
  } else {
    core::Log::Info("screenshot: saved {}", path);
    saved = true;
  }
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace render
