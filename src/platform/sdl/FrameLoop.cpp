#include "platform/sdl/FrameLoop.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/sdl/Screenshot.h"

namespace trevolo::sdl {

namespace {
// Without a display that waits for vsync, frames are spaced at least this far apart.
constexpr double kMinFrameSeconds = 1.0 / 120.0;
// How far one notch of the wheel scrolls, in window pixels.
constexpr float kWheelStepPixels = 60.0f;

double secondsSince(Uint64 start) {
    return double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
}

}  // namespace

bool handleEvents(Engine& engine, SdlWindow& window) {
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
                engine.queueTap(
                    {event.tfinger.x * float(d.width), event.tfinger.y * float(d.height)});
                break;
            }
            // Dragging up, or turning the wheel down, moves a scrolling screen's content up.
            case SDL_FINGERMOTION:
                engine.queueScroll(-event.tfinger.dy * float(window.drawableSize().height));
                break;
            case SDL_MOUSEMOTION:
                if ((event.motion.state & SDL_BUTTON_LMASK) &&
                    event.motion.which != SDL_TOUCH_MOUSEID) {
                    engine.queueScroll(-(window.toDrawable(0, event.motion.yrel).y));
                }
                break;
            case SDL_MOUSEWHEEL:
                engine.queueScroll(-float(event.wheel.y) * kWheelStepPixels *
                                   window.toDrawable(0, 1).y);
                break;
            default:
                break;
        }
    }
    return true;
}

namespace {
void reportTiming(std::vector<double> frameSeconds, double firstShown) {
    if (frameSeconds.empty())
        return;
    std::sort(frameSeconds.begin(), frameSeconds.end());
    const auto pick = [&](double q) {
        return frameSeconds[std::min(frameSeconds.size() - 1,
                                     std::size_t(q * double(frameSeconds.size())))];
    };
    std::fprintf(stderr, "frames %zu, frame time median %.3f ms, p99 %.3f ms, first frame %.3f s\n",
                 frameSeconds.size(), pick(0.5) * 1e3, pick(0.99) * 1e3, firstShown);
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
    std::vector<double> frameSeconds;
    double firstShown = -1;
    while (running) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        running = handleEvents(engine, window);
        const double now = secondsSince(start);
        const bool last = options.quitAfter >= 0 && now >= options.quitAfter;
        engine.runFrame(now, [&] {
            renderer.draw(engine);
            if (last && !options.screenshotFile.empty() &&
                !saveScreenshot(window.renderer(), options.screenshotFile)) {
                std::fprintf(stderr, "trevolo: cannot save %s: %s\n",
                             options.screenshotFile.c_str(), SDL_GetError());
                status = 1;
            }
        });
        const double spent = secondsSince(frameStart);
        SDL_RenderPresent(window.renderer());
        if (options.reportTiming) {
            frameSeconds.push_back(spent);
            if (firstShown < 0)
                firstShown = secondsSince(options.startedAt ? options.startedAt : start);
        }
        if (last)
            break;
        const double frameTotal = secondsSince(frameStart);
        if (frameTotal < kMinFrameSeconds)
            SDL_Delay(Uint32((kMinFrameSeconds - frameTotal) * 1000.0));
    }
    if (options.reportTiming)
        reportTiming(std::move(frameSeconds), firstShown);
    return status;
}

}  // namespace trevolo::sdl
