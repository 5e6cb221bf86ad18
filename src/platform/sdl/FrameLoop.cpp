#include "platform/sdl/FrameLoop.h"

#include <cstdio>

#include "platform/sdl/Screenshot.h"

namespace trevolo::sdl {

namespace {
// Without a display that waits for vsync, frames are spaced at least this far apart.
constexpr double kMinFrameSeconds = 1.0 / 120.0;

double secondsSince(Uint64 start) {
    return double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
}

// Returns false when the window asks to close.
bool pumpEvents(Engine& engine, SdlWindow& window) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                return false;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    fitCamera(engine, window.drawableSize());
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT &&
                    event.button.which != SDL_TOUCH_MOUSEID)
                    engine.queueTap(window.toDrawable(event.button.x, event.button.y));
                break;
            case SDL_FINGERDOWN: {
                const Screen d = window.drawableSize();
                engine.queueTap({event.tfinger.x * float(d.width), event.tfinger.y * float(d.height)});
                break;
            }
            default:
                break;
        }
    }
    return true;
}
}  // namespace

void fitCamera(Engine& engine, Screen drawable) {
    engine.setScreen(drawable);
    Camera& camera = engine.camera();
    camera.aspect = float(drawable.width) / float(drawable.height);
    camera.viewSize = initialViewSize(camera.aspect);
}

int runFrameLoop(Engine& engine, SdlWindow& window, SceneRenderer& renderer,
                 const LoopOptions& options) {
    const Uint64 start = SDL_GetPerformanceCounter();
    int status = 0;
    bool running = true;
    while (running) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        running = pumpEvents(engine, window);
        const double now = secondsSince(start);
        const bool last = options.quitAfter > 0 && now >= options.quitAfter;
        engine.runFrame(now, [&] {
            renderer.draw(engine);
            if (last && !options.screenshotFile.empty() &&
                !saveScreenshot(window.renderer(), options.screenshotFile)) {
                std::fprintf(stderr, "trevolo: cannot save %s: %s\n",
                             options.screenshotFile.c_str(), SDL_GetError());
                status = 1;
            }
        });
        SDL_RenderPresent(window.renderer());
        if (last)
            break;
        const double spent = secondsSince(frameStart);
        if (spent < kMinFrameSeconds)
            SDL_Delay(Uint32((kMinFrameSeconds - spent) * 1000.0));
    }
    return status;
}

}  // namespace trevolo::sdl
