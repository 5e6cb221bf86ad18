#include "platform/sdl/DesktopApp.h"

#include <stdexcept>

#include "platform/sdl/AssetFolder.h"
#include "platform/sdl/KeyCommands.h"

namespace trevolo::sdl {

namespace {

WindowOptions windowFor(const DesktopOptions& options, const Preferences& prefs,
                        const std::string& assets) {
    WindowOptions window{options.width, options.height, false};
    // A size asked for on the command line wins over the remembered full screen.
    const bool sized = options.width > 0 || options.height > 0;
    window.fullscreen = !sized && prefs.getInt(kFullscreenKey) == 1;
    if (!options.iconFile.empty())
        window.iconFile = FileStore::join(assets, options.iconFile);
    return window;
}

Log windowLog(bool verbose) {
    Log log;
    log.verbose = verbose;
    log.keep = false;  // nobody reads them back in a window; --verbose echoes them
    return log;
}

}  // namespace

DesktopApp::DesktopApp(const DesktopOptions& options)
    : assets_(assetFolder()),
      paths_(desktopPaths(options.dataDir)),
      disk_(paths_.dataFolder),
      files_(disk_),
      prefs_(files_, paths_.prefsFile),
      log_(windowLog(options.verbose)),
      window_(windowFor(options, prefs_, assets_)),
      random_(options.seed >= 0 ? Random(std::uint64_t(options.seed)) : Random::unseeded()) {
    if (window_.offscreen() && !options.allowOffscreen)
        throw std::runtime_error("no display to open a window on (is DISPLAY set?)");
    audio_ = std::make_unique<SdlAudio>(assets_, &log_);
    drawing_ = std::make_unique<Drawing>(window_.renderer(), assets_, options.catalog);
    Services services;
    services.prefs = &prefs_;
    services.files = &files_;
    services.audio = audio_.get();
    services.random = &random_;
    services.log = &log_;
    services.ads = options.ads;
    services.screen = window_.drawableSize();
    // As closing the window does: the loop ends after the frame.
    services.quit = [] {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    };
    engine_ = std::make_unique<Engine>(std::move(services));
    files_.onFirstFailure([this] { engine_->noteStoreWriteFailed(); });
    // Said at the start rather than after the first write.
    if (!canCreate(paths_.prefsFile))
        engine_->noteStoreWriteFailed();
}

int DesktopApp::run(const LoopOptions& loop) {
    return runFrameLoop(*engine_, window_, drawing_->scene, loop);
}

}  // namespace trevolo::sdl
