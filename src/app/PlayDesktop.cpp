// Playing in a window: the SDL2 desktop front end behind the bare `trevolo`.
#include <iostream>
#include <string>

#include "ads/HouseAdService.h"
#include "app/Commands.h"
#include "messages/MgrDbFile.h"
#include "names/PrefKeys.h"
#include "platform/sdl/DesktopApp.h"
#include "platform/sdl/DesktopPaths.h"
#include "platform/sdl/HeapTuning.h"
#include "resources/GameCatalog.h"
#include "scenes/Scenes.h"

namespace trevolo {

namespace {
// A screenshot without --after is taken once the first scene has settled.
constexpr double kDefaultScreenshotSeconds = 2.0;
}  // namespace

int runPlay(const PlayOptions& options) {
    const Uint64 startedAt = SDL_GetPerformanceCounter();
    sdl::keepBigBlocksMapped();
    try {
        HouseAdService houseAds;
        sdl::DesktopOptions desktop;
        if (options.size) {
            desktop.width = options.size->width;
            desktop.height = options.size->height;
        }
        desktop.dataDir = options.dataDir;
        desktop.seed = options.seed;
        desktop.verbose = options.verbose;
        desktop.allowOffscreen = !options.screenshot.empty() || options.after >= 0;
        desktop.ads = options.noAds ? nullptr : &houseAds;
        desktop.catalog = gameCatalog();
        desktop.iconFile = iconFile(kWindowIconSize);
        sdl::DesktopApp app(desktop);
        Engine& engine = app.engine();
        MgrDbFile::removeStaleTemporaries(app.files());
        houseAds.attach(engine);
        registerScenes(engine);
        // Said before the first deal rather than after it.
        if (!sdl::canCreate(MgrDbFile::filePath(app.files(), 2)))
            engine.noteStoreWriteFailed();

        if (options.players != 0) {
            app.prefs().setInt(prefkeys::kNumPlayer, options.players);
            engine.loadScene(kGameScene);
        } else {
            engine.loadScene(kMenuScene);
        }
        sdl::LoopOptions loop;
        loop.screenshotFile = options.screenshot;
        loop.quitAfter = options.after;
        loop.reportTiming = options.verbose;
        loop.startedAt = startedAt;
        if (!loop.screenshotFile.empty() && loop.quitAfter < 0)
            loop.quitAfter = kDefaultScreenshotSeconds;
        return app.run(loop);
    } catch (const std::exception& e) {
        std::cerr << "trevolo: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace trevolo
