#pragma once
#include <SDL.h>

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace trevolo::sdl {

// The generated PNGs as textures, loaded on first use and kept for the run. Pixels are
// premultiplied, so linear filtering leaves no dark fringe round transparent edges. An
// image first drawn at less than half its density also gets halved copies, so a small
// window never samples a texture at less than half its size (which linear filtering alone
// would turn jagged); a big window never makes them. The images of small sheets (backs,
// jokers, markers, buttons) are decoded ahead on a worker thread, so a scene's first frames
// cost only their upload; decoded pixels are freed once uploaded.
class TextureCache {
  public:
    struct Level {
        SDL_Texture* texture = nullptr;
        int width = 0;  // texture pixels
        int height = 0;
        float density = 1;  // texture pixels per nominal pixel
    };

    TextureCache(SDL_Renderer* renderer, std::string assetFolder);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The copy to draw with when one nominal pixel covers `screenDensity` screen pixels:
    // the smallest one still at least that dense. Null when the file could not be loaded.
    const Level* get(const std::string& sheetPath, int index, float screenDensity);

  private:
    using Key = std::pair<std::string, int>;
    // The image, premultiplied; null when the file cannot be read.
    SDL_Surface* decode(const Key& key) const;
    // Takes the surface; halves it while the first use needs less density.
    std::vector<Level> upload(const Key& key, SDL_Surface* surface, float screenDensity);
    static int nominalWidth(const Key& key, const SDL_Surface* surface);
    void decodeAhead(std::vector<Key> keys);

    SDL_Renderer* renderer_;
    std::string folder_;
    SDL_BlendMode premultiplied_;
    bool canPremultiply_ = false;
    std::map<Key, std::vector<Level>> entries_;  // main thread only

    std::mutex lock_;  // guards claimed_ and decoded_
    std::set<Key> claimed_;
    std::map<Key, SDL_Surface*> decoded_;
    std::atomic<bool> stopping_{false};
    std::thread decoder_;
};

// Halves a 32-bit surface by averaging each 2 x 2 block; odd edges repeat their last pixel.
SDL_Surface* halveSurface(SDL_Surface* source);

}  // namespace trevolo::sdl
