// Playing in a window: the SDL2 desktop front end behind the bare `trevolo`.
#include <cstdio>
#include <iostream>
#include <string>

#include "ads/HouseAdService.h"
#include "app/Commands.h"
#include "app/NumberArgs.h"
#include "messages/MgrDbFile.h"
#include "names/PrefKeys.h"
#include "platform/Engine.h"
#include "platform/FallbackFileStore.h"
#include "platform/FileStore.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/sdl/AssetFolder.h"
#include "platform/sdl/DesktopPaths.h"
#include "platform/sdl/FrameLoop.h"
#include "platform/sdl/HeapTuning.h"
#include "platform/sdl/KeyCommands.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"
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
    int width = 0, height = 0;
    if (!options.size.empty()) {
        std::string problem;
        const auto size = parseScreenSize(options.size, problem);
        if (!size) {
            std::cerr << "trevolo: --size " << quote(options.size) << ": " << problem << "\n";
            return 2;
        }
        width = size->width;
        height = size->height;
    }
    try {
        const std::string assets = sdl::assetFolder();
        const sdl::DesktopPaths paths = sdl::desktopPaths(options.dataDir);
        DiskFileStore disk(paths.dataFolder);
        MgrDbFile::removeStaleTemporaries(disk);
        // What cannot be saved is kept for the run, so the panels still count the deals.
        FallbackFileStore files(disk);
        FilePreferences prefs(files, paths.prefsFile);
        Log log;
        log.verbose = options.verbose;
        log.keep = false;  // nobody reads them back in a window; --verbose echoes them

        sdl::WindowOptions windowOptions{width, height, false};
        // A size asked for on the command line wins over the remembered full screen.
        windowOptions.fullscreen = options.size.empty() && prefs.getInt(sdl::kFullscreenKey) == 1;
        windowOptions.iconFile = FileStore::join(assets, iconFile(kWindowIconSize));
        sdl::SdlWindow window(windowOptions);
        const bool timed = !options.screenshot.empty() || options.after >= 0;
        if (window.offscreen() && !timed) {
            std::cerr << "trevolo: no display to open a window on (is DISPLAY set?)\n";
            return 1;
        }
        sdl::SdlAudio audio(assets, &log);
        Random random =
            options.seed >= 0 ? Random(std::uint64_t(options.seed)) : Random::unseeded();

        HouseAdService houseAds;
        AdService* ads = options.noAds ? nullptr : &houseAds;

        Services services;
        services.prefs = &prefs;
        services.files = &files;
        services.audio = &audio;
        services.random = &random;
        services.log = &log;
        services.ads = ads;
        services.screen = window.drawableSize();
        // As closing the window does: the loop ends after the frame.
        services.quit = [] {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        };
        Engine engine(services);
        houseAds.attach(engine);
        registerScenes(engine);
        files.onFirstFailure([&engine] { engine.noteStoreWriteFailed(); });
        const std::string statsFile = MgrDbFile::filePath(files, 2);
        // Said before the first deal rather than after it.
        if (!sdl::canCreate(paths.prefsFile) || !sdl::canCreate(statsFile))
            engine.noteStoreWriteFailed();

        sdl::TextureCache textures(window.renderer(), assets, gameCatalog());
        sdl::TextCache texts(window.renderer());
        sdl::SceneRenderer renderer(window.renderer(), textures, texts);

        if (options.players != 0) {
            prefs.setInt(prefkeys::kNumPlayer, options.players);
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
        return sdl::runFrameLoop(engine, window, renderer, loop);
    } catch (const std::exception& e) {
        std::cerr << "trevolo: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace trevolo
