#pragma once
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/FallbackFileStore.h"
#include "platform/FileStore.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/ResourceCatalog.h"
#include "platform/sdl/DesktopPaths.h"
#include "platform/sdl/FrameLoop.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"

namespace trevolo::sdl {

struct DesktopOptions {
    int width = 0;  // 0 by 0: a size that suits the display, or the remembered full screen
    int height = 0;
    std::string dataDir;  // empty: the desktop's own folders (DesktopPaths.h)
    long long seed = -1;  // negative: unseeded
    bool verbose = false;
    // Without a display the window draws into memory only; refused unless the run ends by
    // itself (a timed run or a screenshot).
    bool allowOffscreen = false;
    AdService* ads = nullptr;
    ResourceCatalog catalog;
    std::string iconFile;  // relative to the assets folder; empty: none
};

// The engine in a desktop window: preferences and files in the desktop's data folders
// (what cannot be saved is kept for the run), SDL2 video, audio and text, and the frame
// loop. Throws std::runtime_error when it cannot start.
class DesktopApp {
  public:
    explicit DesktopApp(const DesktopOptions& options);
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    Engine& engine() { return *engine_; }
    FileStore& files() { return files_; }
    Preferences& prefs() { return prefs_; }

    // Runs frames until the window closes or the options end the run; the exit status.
    int run(const LoopOptions& loop);

  private:
    std::string assets_;
    DesktopPaths paths_;
    DiskFileStore disk_;
    FallbackFileStore files_;
    FilePreferences prefs_;
    Log log_;
    SdlWindow window_;
    Random random_;
    // Made once the window is known to show.
    struct Drawing {
        Drawing(SDL_Renderer* renderer, const std::string& assets, const ResourceCatalog& catalog)
            : textures(renderer, assets, catalog),
              texts(renderer),
              scene(renderer, textures, texts) {}
        TextureCache textures;
        TextCache texts;
        SceneRenderer scene;
    };
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<Drawing> drawing_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace trevolo::sdl
