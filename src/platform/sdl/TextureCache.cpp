#include "platform/sdl/TextureCache.h"

#include <SDL_image.h>

#include <cstdio>

#include "platform/FileStore.h"
#include "platform/ResourceCatalog.h"

namespace trevolo::sdl {

TextureCache::TextureCache(SDL_Renderer* renderer, std::string assetFolder)
    : renderer_(renderer),
      folder_(std::move(assetFolder)),
      premultiplied_(SDL_ComposeCustomBlendMode(
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)) {
    // Straight alpha is kept when the renderer cannot blend premultiplied pixels.
    SDL_Texture* probe =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    canPremultiply_ = probe && SDL_SetTextureBlendMode(probe, premultiplied_) == 0;
    if (probe)
        SDL_DestroyTexture(probe);
}

TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries_) {
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
    }
}

const TextureCache::Entry& TextureCache::get(const std::string& sheetPath, int index) {
    const auto key = std::make_pair(sheetPath, index);
    auto it = entries_.find(key);
    if (it == entries_.end())
        it = entries_.emplace(key, load(sheetPath, index)).first;
    return it->second;
}

TextureCache::Entry TextureCache::load(const std::string& sheetPath, int index) {
    Entry entry;
    const SheetInfo* sheet = findSheet(sheetPath);
    const std::string file =
        FileStore::join(folder_, sheet ? imageFile(*sheet, index)
                                       : sheetPath + "/" + std::to_string(index) + ".png");
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        std::fprintf(stderr, "trevolo: cannot load %s: %s\n", file.c_str(), IMG_GetError());
        return entry;
    }
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!surface)
        return entry;
    if (canPremultiply_) {
        SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                             surface->pitch, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                             surface->pitch);
    }
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    if (!entry.texture)
        return entry;
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(entry.texture, canPremultiply_ ? premultiplied_ : SDL_BLENDMODE_BLEND);
    entry.density = sheet && sheet->width > 0 ? float(entry.width) / float(sheet->width) : 1.0f;
    return entry;
}

}  // namespace trevolo::sdl
