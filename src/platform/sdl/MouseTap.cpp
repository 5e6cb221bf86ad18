#include "platform/sdl/MouseTap.h"

#include <cmath>

namespace trevolo::sdl {

bool pushMouseTap(const SdlWindow& window, Vec2 drawablePixel) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window.window(), &ww, &wh);
    const Screen d = window.drawableSize();
    // Mouse events speak window coordinates, which high-DPI screens scale down.
    const int x = int(std::lround(drawablePixel.x * float(ww) / float(d.width)));
    const int y = int(std::lround(drawablePixel.y * float(wh) / float(d.height)));
    SDL_WarpMouseInWindow(window.window(), x, y);

    SDL_Event event{};
    event.button.windowID = SDL_GetWindowID(window.window());
    event.button.which = 0;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.state = SDL_PRESSED;
    if (SDL_PushEvent(&event) < 0)
        return false;
    event.type = SDL_MOUSEBUTTONUP;
    event.button.state = SDL_RELEASED;
    return SDL_PushEvent(&event) >= 0;
}

}  // namespace trevolo::sdl
