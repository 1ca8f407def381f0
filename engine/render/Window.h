#pragma once
// The game's window and its SDL renderer, in phone portrait. Drawing happens at a fixed logical
// size that SDL scales to the window and letterboxes to keep the aspect, so the camera and the
// UI never see the real window size. Events are pumped by the input layer, not here.
#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/math/Math.h"

namespace render {

struct WindowSettings {
  std::string title;  // the game names its window
  int logicalWidth = 540;
  int logicalHeight = 960;
  int width = 540;   // initial window size
  int height = 960;
  bool hidden = false;
  bool softwareRenderer = false;  // otherwise SDL picks, falling back to software
  bool vsync = true;
};

// The window cannot open for want of a display.
class NoDisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Window {
 public:
  // Throws std::runtime_error when no window or renderer can be made.
  explicit Window(const WindowSettings& settings = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* Handle() const { return _window; }
  SDL_Renderer* Renderer() const { return _renderer; }
  int LogicalWidth() const { return _logicalWidth; }
  int LogicalHeight() const { return _logicalHeight; }

  // Output pixels per logical pixel now (the letterboxed picture's scale), so text can be
  // rasterised at the size it really shows.
  float OutputScale() const;

  // Window pixels (mouse, touch times the window size) to logical pixels, letterbox removed.
  float2 WindowToLogical(float2 windowPixels) const;

  // Saves what has been drawn this frame (call before Present) as a PNG; logs and returns false
  // on failure.
  bool SaveScreenshot(const std::string& path) const;

 private:
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  int _logicalWidth;
  int _logicalHeight;
};

}  // namespace render
