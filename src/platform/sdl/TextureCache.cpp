#include "platform/sdl/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>

#include "platform/FileStore.h"
#include "platform/ResourceCatalog.h"

namespace trevolo::sdl {

namespace {
// Halved copies stop once they would be less dense than the nominal size.
constexpr float kMinDensity = 1.0f;
}  // namespace

SDL_Surface* halveSurface(SDL_Surface* source) {
    const int w = std::max(1, (source->w + 1) / 2);
    const int h = std::max(1, (source->h + 1) / 2);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, source->format->format);
    if (!out)
        return nullptr;
    auto pixel = [&](int x, int y) {
        x = std::min(x, source->w - 1);
        y = std::min(y, source->h - 1);
        return static_cast<const Uint32*>(source->pixels)[y * (source->pitch / 4) + x];
    };
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < w; ++x) {
            const Uint32 p[4] = {pixel(2 * x, 2 * y), pixel(2 * x + 1, 2 * y),
                                 pixel(2 * x, 2 * y + 1), pixel(2 * x + 1, 2 * y + 1)};
            Uint32 result = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                Uint32 sum = 2;  // rounds to nearest
                for (Uint32 v : p)
                    sum += (v >> shift) & 0xFF;
                result |= (sum / 4) << shift;
            }
            row[x] = result;
        }
    }
    return out;
}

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
    for (auto& [key, levels] : entries_) {
        for (Level& level : levels)
            SDL_DestroyTexture(level.texture);
    }
}

const TextureCache::Level* TextureCache::get(const std::string& sheetPath, int index,
                                             float screenDensity) {
    const auto key = std::make_pair(sheetPath, index);
    auto it = entries_.find(key);
    if (it == entries_.end())
        it = entries_.emplace(key, load(sheetPath, index)).first;
    const std::vector<Level>& levels = it->second;
    if (levels.empty())
        return nullptr;
    const Level* best = &levels.front();
    for (const Level& level : levels) {
        if (level.density >= screenDensity)
            best = &level;
    }
    return best;
}

TextureCache::Level TextureCache::upload(SDL_Surface* surface, float density) {
    Level level;
    level.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!level.texture)
        return level;
    level.width = surface->w;
    level.height = surface->h;
    level.density = density;
    SDL_SetTextureScaleMode(level.texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(level.texture, canPremultiply_ ? premultiplied_ : SDL_BLENDMODE_BLEND);
    return level;
}

std::vector<TextureCache::Level> TextureCache::load(const std::string& sheetPath, int index) {
    std::vector<Level> levels;
    const SheetInfo* sheet = findSheet(sheetPath);
    const std::string file =
        FileStore::join(folder_, sheet ? imageFile(*sheet, index)
                                       : sheetPath + "/" + std::to_string(index) + ".png");
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        std::fprintf(stderr, "trevolo: cannot load %s: %s\n", file.c_str(), IMG_GetError());
        return levels;
    }
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!surface)
        return levels;
    if (canPremultiply_) {
        SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                             surface->pitch, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                             surface->pitch);
    }
    const int nominalWidth = sheet && sheet->width > 0 ? sheet->width : surface->w;
    while (surface) {
        const float density = float(surface->w) / float(nominalWidth);
        Level level = upload(surface, density);
        if (!level.texture)
            break;
        levels.push_back(level);
        if (density / 2 < kMinDensity || surface->w < 16 || surface->h < 16)
            break;
        SDL_Surface* half = halveSurface(surface);
        SDL_FreeSurface(surface);
        surface = half;
    }
    SDL_FreeSurface(surface);
    return levels;
}

}  // namespace trevolo::sdl
