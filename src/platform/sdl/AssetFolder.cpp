#include "platform/sdl/AssetFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace trevolo::sdl {

std::string assetFolder() {
    if (const char* env = std::getenv("TREVOLO_ASSETS"); env && *env)
        return env;
    if (char* base = SDL_GetBasePath()) {
        const std::filesystem::path beside = std::filesystem::path(base) / "assets";
        SDL_free(base);
        std::error_code ec;
        if (std::filesystem::is_directory(beside / "Png", ec))
            return beside.string();
    }
    return TREVOLO_BUILD_ASSETS_DIR;
}

}  // namespace trevolo::sdl
