#include "platform/sdl/Screenshot.h"

#include <SDL_image.h>

namespace trevolo::sdl {

Pixels readPixels(SDL_Renderer* renderer) {
    Pixels pixels;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0)
        return pixels;
    pixels.argb.resize(std::size_t(w) * std::size_t(h));
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.argb.data(),
                             w * 4) != 0) {
        pixels.argb.clear();
        return pixels;
    }
    pixels.width = w;
    pixels.height = h;
    return pixels;
}

bool saveScreenshot(SDL_Renderer* renderer, const std::string& file) {
    Pixels pixels = readPixels(renderer);
    if (pixels.argb.empty())
        return false;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.argb.data(), pixels.width, pixels.height, 32,
                                           pixels.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return false;
    const bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace trevolo::sdl
