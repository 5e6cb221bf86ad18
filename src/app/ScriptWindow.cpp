// `trevolo script --window`: the scripted session drawn in a real window, one frame per
// 1/60 s step of the script's virtual clock, with taps sent as mouse clicks. At speed 0
// the frames run flat out and the window shows one of them every 1/60 s.
#include <stdexcept>

#include "app/Commands.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/sdl/AssetFolder.h"
#include "platform/sdl/FrameLoop.h"
#include "platform/sdl/HeapTuning.h"
#include "platform/sdl/MouseTap.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"
#include "resources/GameCatalog.h"

namespace trevolo {

namespace {

class ScriptWindow : public FrameRunner {
  public:
    ScriptWindow(Engine& engine, const ScriptWindowOptions& options)
        : engine_(engine),
          options_(options),
          window_({options.size.width, options.size.height, false, options.speed > 0, false,
                   FileStore::join(sdl::assetFolder(), iconFile(kWindowIconSize))}),
          textures_(window_.renderer(), sdl::assetFolder(), gameCatalog()),
          texts_(window_.renderer()),
          renderer_(window_.renderer(), textures_, texts_) {
        if (window_.offscreen())
            throw std::runtime_error("no display to open a window on (is DISPLAY set?)");
        startedAt_ = SDL_GetPerformanceCounter();
    }

    void runFrames(std::uint64_t count) override {
        for (std::uint64_t i = 0; i < count; ++i) {
            // The backend's own event handling turns the queued clicks into taps.
            if (!sdl::handleEvents(engine_, window_))
                throw std::runtime_error("the window was closed");
            // Flat out, the screen shows at most a display's worth of the frames.
            const bool shown = options_.speed > 0 || secondsSince(lastShownAt_) >= kDisplaySeconds;
            engine_.runFrame(HeadlessApp::timeOfFrame(engine_.frame() + 1), [&] {
                if (shown)
                    renderer_.draw(engine_);
            });
            if (shown) {
                SDL_RenderPresent(window_.renderer());
                lastShownAt_ = SDL_GetPerformanceCounter();
            }
            ++framesRun_;
            keepPace();
        }
    }

    void tapAt(Vec2 pixel) override {
        if (!sdl::pushMouseTap(window_, pixel))
            throw std::runtime_error(std::string("cannot queue a mouse click: ") + SDL_GetError());
    }

    void finish() override {
        if (options_.screenshot.empty())
            return;
        // What was presented is gone; the last frame is drawn once more to be read back.
        renderer_.draw(engine_);
        if (!sdl::saveScreenshot(window_.renderer(), options_.screenshot))
            throw std::runtime_error("cannot save " + options_.screenshot + ": " + SDL_GetError());
        SDL_RenderPresent(window_.renderer());
    }

  private:
    static constexpr double kDisplaySeconds = 1.0 / 60.0;

    static double secondsSince(Uint64 then) {
        return double(SDL_GetPerformanceCounter() - then) / double(SDL_GetPerformanceFrequency());
    }

    // Frame n runs no earlier than n / 60 s of real time, divided by the speed.
    void keepPace() {
        if (options_.speed <= 0)
            return;
        const double due = double(framesRun_) / HeadlessApp::kFramesPerSecond / options_.speed;
        const double now = secondsSince(startedAt_);
        if (due > now)
            SDL_Delay(Uint32((due - now) * 1000.0));
    }

    Engine& engine_;
    ScriptWindowOptions options_;
    sdl::SdlWindow window_;
    sdl::TextureCache textures_;
    sdl::TextCache texts_;
    sdl::SceneRenderer renderer_;
    Uint64 startedAt_ = 0;
    Uint64 lastShownAt_ = 0;
    std::uint64_t framesRun_ = 0;
};

}  // namespace

ScriptWindowFactory scriptWindowFactory() {
    return [](Engine& engine, const ScriptWindowOptions& options) {
        sdl::keepBigBlocksMapped();
        return std::make_unique<ScriptWindow>(engine, options);
    };
}

}  // namespace trevolo
