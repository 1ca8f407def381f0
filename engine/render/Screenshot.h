#pragma once
// Saves the renderer's current frame as a PNG, so a run can be looked at without a person.
#include <SDL.h>

#include <string>

namespace render {

// Reads back the whole output (letterbox bars included) before it is presented, and replaces the
// file whole (flushed, then renamed into place). Failures are logged and reported as false.
bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path);

}  // namespace render
