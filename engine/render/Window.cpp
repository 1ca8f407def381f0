/*
 * Opens the SDL video subsystem, a window and its renderer, in that order, and releases them in
 * reverse. The constructor undoes its earlier steps before each throw, and the remaining methods
 * ask the renderer for its current scaling.
 */
#include "engine/render/Window.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Screenshot.h"

namespace render {

Window::Window(const WindowSettings& settings)
    : _logicalWidth(settings.logicalWidth), _logicalHeight(settings.logicalHeight) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw NoDisplayError(fmt::format("cannot start SDL video: {}", SDL_GetError()));
  }
  // Without a display SDL falls back on drivers that draw nowhere, and the game would run unseen;
  // only a driver asked for by name is taken as meant.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (SDL_getenv("SDL_VIDEODRIVER") == nullptr && (driver == "offscreen" || driver == "dummy")) {
    // The destructor does not run when the constructor throws, so each failure path cleans up
    // itself.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw NoDisplayError("no display found (DISPLAY and WAYLAND_DISPLAY lead nowhere)");
  }
  const Uint32 flags = SDL_WINDOW_RESIZABLE | (settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             settings.width, settings.height, flags);
  if (!_window) {
    // Copied first, because the cleanup calls may replace SDL's error text.
    const std::string error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(fmt::format("cannot open the window: {}", error));
  }
  const Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  if (!settings.softwareRenderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | vsync);
  // Reached with a null renderer either because software was asked for or because the accelerated
  // one failed; only the failure is worth a warning.
  if (!_renderer) {
    if (!settings.softwareRenderer) core::Log::Warning("render: no accelerated renderer ({}), using software", SDL_GetError());
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!_renderer) {
    const std::string error = SDL_GetError();
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(fmt::format("cannot create a renderer: {}", error));
  }
  // From here on drawing coordinates are logical pixels, whatever size the window has.
  SDL_RenderSetLogicalSize(_renderer, _logicalWidth, _logicalHeight);
  // Lets filled shapes and lines honour alpha; textures carry a blend mode of their own.
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(_renderer, &info);
  core::Log::Info("render: window {}x{}, logical {}x{}, renderer {}", settings.width, settings.height,
                  _logicalWidth, _logicalHeight, info.name ? info.name : "?");
}

Window::~Window() {
  // The renderer draws into the window, so it goes first.
  SDL_DestroyRenderer(_renderer);
  SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

float2 Window::WindowToLogical(float2 windowPixels) const {
  float x = 0.0f, y = 0.0f;
  // Fractions of a window pixel are dropped by the casts.
  SDL_RenderWindowToLogical(_renderer, static_cast<int>(windowPixels.x), static_cast<int>(windowPixels.y), &x, &y);
  return float2(x, y);
}

float Window::OutputScale() const {
  float x = 1.0f, y = 1.0f;
  SDL_RenderGetScale(_renderer, &x, &y);
  // The logical size scales both axes alike, so y speaks for both. A scale of zero is reported as
  // 1, so callers can divide by it.
  return y > 0.0f ? y : 1.0f;
}

bool Window::SaveScreenshot(const std::string& path) const { return render::SaveScreenshot(_renderer, path); }

}  // namespace render
