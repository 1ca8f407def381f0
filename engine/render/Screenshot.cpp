/*
 * Copies the renderer's output into a surface, encodes that as a PNG in memory and replaces the
 * target file with the bytes. The renderer's logical size, scale and viewport are changed for the
 * read and put back straight after it, before any failure is reported.
 */
#include "engine/render/Screenshot.h"

#include <SDL_image.h>

#include <cstdint>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

namespace render {
namespace {

// The PNG is made in memory, so every byte of it reaches the disk through checked writes: the
// image library's own file writing lets a full disk pass unnoticed.
bool EncodePng(SDL_Surface* surface, std::vector<std::uint8_t>& png) {
  // A hand-made SDL stream whose write callback appends to the vector. The callbacks capture
  // nothing, as SDL takes plain function pointers, so the vector travels in data1 and must outlive
  // the stream.
  SDL_RWops* sink = SDL_AllocRW();
  if (sink == nullptr) return false;
  sink->type = SDL_RWOPS_UNKNOWN;
  sink->size = [](SDL_RWops*) -> Sint64 { return -1; };
  sink->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  sink->write = [](SDL_RWops* context, const void* data, size_t size, size_t count) -> size_t {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(context->hidden.unknown.data1);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size * count);
    // SDL counts objects here, not bytes; returning count reports a full write.
    return count;
  };
  sink->close = [](SDL_RWops* context) {
    SDL_FreeRW(context);
    return 0;
  };
  sink->hidden.unknown.data1 = &png;
  // The 1 gives the stream to SDL_image, which closes it, and the close callback frees it. Freeing
  // it here as well would be a double free.
  return IMG_SavePNG_RW(surface, sink, 1) == 0;
}

}  // namespace

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path) {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
    core::Log::Error("screenshot: no output size: {}", SDL_GetError());
    return false;
  }
  // RGBA32 means bytes in the order R, G, B, A on any machine, and matches the format asked of the
  // read below.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    core::Log::Error("screenshot: {}", SDL_GetError());
    return false;
  }
  // Read the whole output, not only the letterboxed viewport.
  SDL_Rect viewport;
  float scaleX = 1.0f, scaleY = 1.0f;
  int logicalW = 0, logicalH = 0;
  // All three are saved before the first setter, because changing the logical size also changes
  // scale and viewport.
  SDL_RenderGetViewport(renderer, &viewport);
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  SDL_RenderGetLogicalSize(renderer, &logicalW, &logicalH);
  SDL_RenderSetLogicalSize(renderer, 0, 0);
  SDL_RenderSetScale(renderer, 1.0f, 1.0f);
  SDL_RenderSetViewport(renderer, nullptr);
  const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
  // A logical size determines scale and viewport itself, so setting it is enough. Without one,
  // scale goes first, since SDL multiplies the viewport by the current scale: a 320 wide viewport
  // at scale 2 covers 640 pixels.
  if (logicalW > 0) {
    SDL_RenderSetLogicalSize(renderer, logicalW, logicalH);
  } else {
    SDL_RenderSetScale(renderer, scaleX, scaleY);
    SDL_RenderSetViewport(renderer, &viewport);
  }
  std::vector<std::uint8_t> png;
  const bool encoded = read && EncodePng(surface, png);
  SDL_FreeSurface(surface);
  if (!read) {
    core::Log::Error("screenshot: cannot read the frame: {}", SDL_GetError());
    return false;
  }
  if (!encoded) {
    core::Log::Error("screenshot: cannot encode {}: {}", path, IMG_GetError());
    return false;
  }
  try {
    core::AtomicFile::Replace(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  } catch (const std::system_error& e) {
    core::Log::Error("screenshot: cannot write {}: {}", path, e.what());
    return false;
  }
  core::Log::Info("screenshot: saved {}", path);
  return true;
}

}  // namespace render
