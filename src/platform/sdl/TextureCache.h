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

#include "platform/ResourceCatalog.h"

namespace trevolo::sdl {

// The generated PNGs as textures, loaded on first use and kept for the run. Pixels are
// premultiplied, so linear filtering leaves no dark fringe round transparent edges. Each
// image is uploaded at the density it is drawn at (rounded up to a quarter, never above
// the file's, never below the nominal size), averaged down from the file: as sharp as the
// screen can show, without holding the file's full density in memory. A draw that needs
// more density, or less than half, reloads the file at the new density. The images of
// small sheets (backs, jokers, markers, buttons) are decoded ahead on a worker thread, so a
// scene's first frames cost only their upload; decoded pixels are freed once uploaded.
// Big images (the menu's art, the summary panels) that have not been drawn for a while are
// let go and loaded again when they come back.
class TextureCache {
  public:
    struct Level {
        SDL_Texture* texture = nullptr;
        int width = 0;  // texture pixels
        int height = 0;
        float density = 1;  // texture pixels per nominal pixel
    };

    // The catalog names the sheets and their nominal sizes; a sheet outside it is loaded
    // at its file's size.
    TextureCache(SDL_Renderer* renderer, std::string assetFolder, ResourceCatalog catalog);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The copy to draw with when one nominal pixel covers `screenDensity` screen pixels:
    // the smallest one still at least that dense. Null when the file could not be loaded.
    const Level* get(const std::string& sheetPath, int index, float screenDensity);
    // After each drawn frame: lets go of the big images no frame has drawn for a while.
    void endFrame() { endFrameAt(SDL_GetTicks64()); }
    void endFrameAt(Uint64 nowMs);
    // Texture bytes held, for measurements.
    long bytesHeld() const;

  private:
    using Key = std::pair<std::string, int>;
    struct Entry {
        std::vector<Level> levels;  // by rising density
        float fileDensity = 0;      // 0: the file could not be loaded
        Uint64 lastDrawnMs = 0;
    };
    // The image, premultiplied; null when the file cannot be read.
    SDL_Surface* decode(const Key& key) const;
    // The first decode, from the worker when it has it.
    SDL_Surface* takeDecoded(const Key& key);
    // Takes the surface and uploads it averaged down to the density.
    void upload(Entry& entry, SDL_Surface* surface, float density);
    int nominalWidth(const Key& key, const SDL_Surface* surface) const;
    void decodeAhead(std::vector<Key> keys);

    SDL_Renderer* renderer_;
    std::string folder_;
    const ResourceCatalog catalog_;  // read by the decoding thread too
    SDL_BlendMode premultiplied_;
    bool canPremultiply_ = false;
    std::map<Key, Entry> entries_;  // main thread only

    std::mutex lock_;  // guards claimed_ and decoded_
    std::set<Key> claimed_;
    std::map<Key, SDL_Surface*> decoded_;
    std::atomic<bool> stopping_{false};
    std::thread decoder_;
};

// Halves a 32-bit surface by averaging each 2 x 2 block; odd edges repeat their last pixel.
SDL_Surface* halveSurface(SDL_Surface* source);
// Multiplies the colour of each pixel of a 32-bit surface with alpha by its alpha.
void premultiplyInPlace(SDL_Surface* surface);
// Shrinks a 32-bit surface to the size by averaging the area each new pixel covers.
SDL_Surface* shrinkSurface(SDL_Surface* source, int width, int height);

}  // namespace trevolo::sdl
