#include "platform/sdl/AssetFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace trevolo::sdl {

std::string assetFolder() {
    namespace fs = std::filesystem;
    if (const char* env = std::getenv("TREVOLO_ASSETS"); env && *env)
        return env;
    if (char* base = SDL_GetBasePath()) {
        const fs::path exeDir(base);
        SDL_free(base);
        // Looked up from the executable, so an installed tree may be moved whole.
        for (const fs::path& candidate :
             {exeDir / "assets", (exeDir / ".." / "share" / "trevolo").lexically_normal(),
              (exeDir / ".." / ".." / "share" / "trevolo").lexically_normal()}) {
            std::error_code ec;
            if (fs::is_directory(candidate / "Png", ec))
                return candidate.string();
        }
    }
    return TREVOLO_BUILD_ASSETS_DIR;
}

}  // namespace trevolo::sdl
