#pragma once
// Saves the renderer's current frame as a PNG, so a run can be looked at without a person.
#include <SDL.h>

#include <string>

namespace render {

// Reads back the whole output (letterbox bars included) before it is presented. Failures are
// logged and reported as false; the game goes on.
bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path);

}  // namespace render
