#pragma once
#include <SDL.h>

#include <string>
#include <vector>

namespace trevolo::sdl {

// Saves what has been drawn since the last present as a PNG; false on failure.
bool saveScreenshot(SDL_Renderer* renderer, const std::string& file);
// The drawn pixels as 0xAARRGGBB, row by row from the top; empty on failure.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<Uint32> argb;
    Uint32 at(int x, int y) const { return argb[std::size_t(y) * std::size_t(width) + x]; }
};
Pixels readPixels(SDL_Renderer* renderer);

}  // namespace trevolo::sdl
