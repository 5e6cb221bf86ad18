#pragma once
#include <SDL.h>

#include <map>
#include <string>
#include <utility>

namespace trevolo::sdl {

// The generated PNGs as textures, loaded on first use and kept for the run. Pixels are
// premultiplied, so linear filtering leaves no dark fringe round transparent edges.
class TextureCache {
  public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // null: the file could not be loaded
        int width = 0;                   // texture pixels
        int height = 0;
        float density = 1;  // texture pixels per nominal pixel
    };

    TextureCache(SDL_Renderer* renderer, std::string assetFolder);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    const Entry& get(const std::string& sheetPath, int index);

  private:
    Entry load(const std::string& sheetPath, int index);

    SDL_Renderer* renderer_;
    std::string folder_;
    SDL_BlendMode premultiplied_;
    bool canPremultiply_ = false;
    std::map<std::pair<std::string, int>, Entry> entries_;
};

}  // namespace trevolo::sdl
