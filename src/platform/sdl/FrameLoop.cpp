#include "platform/sdl/FrameLoop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/RunningClock.h"
#include "platform/sdl/KeyCommands.h"
#include "platform/sdl/Screenshot.h"

namespace trevolo::sdl {

namespace {
// Frames are spaced at least this far apart: a display that waits for vsync sets its own
// pace; without one, a flight's steps come at the display rate.
constexpr double kMinVsyncFrameSeconds = 1.0 / 120.0;
constexpr double kMinFreeFrameSeconds = 1.0 / 60.0;
// The display's rate: a wait due within one frame of now is left to the vsync pace, and
// the frames a sleep leaves out are counted at this rate.
constexpr int kFramesPerSecond = 60;
constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;
// Minimised, the loop still reads its events this often.
constexpr double kPausedWaitSeconds = 0.25;
// How far one notch of the wheel scrolls, in window pixels.
constexpr float kWheelStepPixels = 60.0f;

double secondsSince(Uint64 start) {
    return double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
}

// False when the key ends the app.
bool runKeyCommand(Engine& engine, SdlWindow& window, KeyCommand command) {
    switch (command) {
        case KeyCommand::Quit:
            return false;
        case KeyCommand::Fullscreen: {
            const bool on = !window.isFullscreen();
            if (window.setFullscreen(on))
                engine.prefs().setInt(kFullscreenKey, on ? 1 : 0);
            break;
        }
        case KeyCommand::Back:
            engine.queueAction(SceneAction::Back);
            break;
        case KeyCommand::Sort:
            engine.queueAction(SceneAction::Sort);
            break;
        case KeyCommand::Mute:
            engine.queueAction(SceneAction::Mute);
            break;
        case KeyCommand::None:
            break;
    }
    return true;
}

// Sleeps until an event arrives (it stays queued) or the seconds have passed; forever
// when they are infinite.
void waitForEvent(double seconds) {
    if (!std::isfinite(seconds)) {
        SDL_WaitEvent(nullptr);
        return;
    }
    // Rounded up: the frame that follows lies at or after the due time.
    const double ms = std::clamp(std::ceil(seconds * 1000.0), 1.0, 60000.0);
    SDL_WaitEventTimeout(nullptr, int(ms));
}

}  // namespace

EventOutcome handleEvent(Engine& engine, SdlWindow& window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return EventOutcome::Quit;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    fitCamera(engine, window.drawableSize());
                    engine.requestFrame();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    engine.requestFrame();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    return EventOutcome::Minimised;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    engine.requestFrame();
                    return EventOutcome::Restored;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                engine.queueTap(window.toDrawable(event.button.x, event.button.y));
            break;
        case SDL_KEYDOWN:
            if (!runKeyCommand(engine, window, keyCommand(event.key)))
                return EventOutcome::Quit;
            break;
        case SDL_FINGERDOWN: {
            const Screen d = window.drawableSize();
            engine.queueTap({event.tfinger.x * float(d.width), event.tfinger.y * float(d.height)});
            break;
        }
        // Dragging up, or turning the wheel down, moves a scrolling screen's content up.
        case SDL_FINGERMOTION:
            engine.queueScroll(-event.tfinger.dy * float(window.drawableSize().height));
            break;
        case SDL_MOUSEMOTION:
            if ((event.motion.state & SDL_BUTTON_LMASK) && event.motion.which != SDL_TOUCH_MOUSEID)
                engine.queueScroll(-(window.toDrawable(0, event.motion.yrel).y));
            break;
        case SDL_MOUSEWHEEL:
            engine.queueScroll(-float(event.wheel.y) * kWheelStepPixels *
                               window.toDrawable(0, 1).y);
            break;
        default:
            break;
    }
    return EventOutcome::None;
}

bool handleEvents(Engine& engine, SdlWindow& window) {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
        if (handleEvent(engine, window, event) == EventOutcome::Quit)
            open = false;
    }
    return open;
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
    camera.refit();
}

int runFrameLoop(Engine& engine, SdlWindow& window, SceneRenderer& renderer,
                 const LoopOptions& options) {
    const Uint64 start = SDL_GetPerformanceCounter();
    RunningClock clock;
    int status = 0;
    bool running = true;
    bool slept = false;
    std::vector<double> frameSeconds;
    double firstShown = -1;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window.renderer(), &info);
    const double minFrameSeconds =
        (info.flags & SDL_RENDERER_PRESENTVSYNC) ? kMinVsyncFrameSeconds : kMinFreeFrameSeconds;
    engine.requestFrame();  // the first picture
    while (running) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (handleEvent(engine, window, event)) {
                case EventOutcome::Quit:
                    running = false;
                    break;
                case EventOutcome::Minimised:
                    clock.pause(secondsSince(start));
                    break;
                case EventOutcome::Restored:
                    clock.resume(secondsSince(start));
                    break;
                case EventOutcome::None:
                    break;
            }
        }
        if (!running)
            break;
        if (clock.paused()) {
            waitForEvent(kPausedWaitSeconds);
            continue;
        }
        const double now = clock.at(secondsSince(start));
        const bool last = options.quitAfter >= 0 && now >= options.quitAfter;
        if (!last && !engine.frameNeededAt(now + kFrameSeconds)) {
            // Nothing moves and nothing falls due before the next vsync: the picture on
            // screen stays right until an event or the next due wait.
            double wakeAt = engine.nextDueTime();
            if (options.quitAfter >= 0)
                wakeAt = std::min(wakeAt, options.quitAfter);
            waitForEvent(wakeAt - now);
            slept = true;
            continue;
        }
        if (slept) {
            // The display frames the sleep left out still count, as on the virtual clock.
            slept = false;
            const double behind = std::floor((now - engine.time()) * kFramesPerSecond);
            if (behind >= 2)
                engine.skipIdleFrames(std::uint64_t(behind) - 1,
                                      engine.time() + (behind - 1) * kFrameSeconds);
        }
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
        if (frameTotal < minFrameSeconds)
            SDL_Delay(Uint32((minFrameSeconds - frameTotal) * 1000.0));
    }
    if (options.reportTiming)
        reportTiming(std::move(frameSeconds), firstShown);
    return status;
}

}  // namespace trevolo::sdl
