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
// Decoded ahead: the images of small sheets, which a scene shows all at once (backs, jokers,
// suit markers, buttons). A card face is first seen one at a time as the deal turns it up,
// and art as big as the menu's is needed at the very first frame: held decoded, either
// would cost more memory than it saves time.
constexpr int kMaxImagesAhead = 4;
constexpr long kMaxBytesAhead = 512L << 10;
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
    std::vector<Key> keys;
    for (const SheetInfo& sheet : imageSheets()) {
        const long bytes = 4L * sheet.width * sheet.height * sheet.renderScale * sheet.renderScale;
        if (sheet.count > kMaxImagesAhead || bytes > kMaxBytesAhead)
            continue;
        for (int i = 0; i < sheet.count; ++i)
            keys.emplace_back(sheet.path, i);
    }
    decoder_ =
        std::thread([this, keys = std::move(keys)]() mutable { decodeAhead(std::move(keys)); });
}

TextureCache::~TextureCache() {
    stopping_ = true;
    decoder_.join();
    for (auto& [key, surface] : decoded_)
        SDL_FreeSurface(surface);
    for (auto& [key, levels] : entries_) {
        for (Level& level : levels)
            SDL_DestroyTexture(level.texture);
    }
}

void TextureCache::decodeAhead(std::vector<Key> keys) {
    for (const Key& key : keys) {
        if (stopping_)
            return;
        {
            std::lock_guard<std::mutex> guard(lock_);
            if (!claimed_.insert(key).second)
                continue;  // the main thread got there first
        }
        SDL_Surface* surface = decode(key);
        std::lock_guard<std::mutex> guard(lock_);
        decoded_[key] = surface;
    }
}

const TextureCache::Level* TextureCache::get(const std::string& sheetPath, int index,
                                             float screenDensity) {
    const Key key{sheetPath, index};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        SDL_Surface* surface = nullptr;
        bool mine = false;
        for (;;) {
            std::unique_lock<std::mutex> guard(lock_);
            if (auto done = decoded_.find(key); done != decoded_.end()) {
                surface = done->second;
                decoded_.erase(done);
                break;
            }
            if (claimed_.insert(key).second) {
                mine = true;
                break;
            }
            // The worker is decoding this very image: it will be done soon.
            guard.unlock();
            SDL_Delay(1);
        }
        if (mine)
            surface = decode(key);
        it = entries_.emplace(key, upload(key, surface, screenDensity)).first;
    }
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

int TextureCache::nominalWidth(const Key& key, const SDL_Surface* surface) {
    const SheetInfo* sheet = findSheet(key.first);
    return sheet && sheet->width > 0 ? sheet->width : surface->w;
}

SDL_Surface* TextureCache::decode(const Key& key) const {
    const SheetInfo* sheet = findSheet(key.first);
    const std::string file =
        FileStore::join(folder_, sheet ? imageFile(*sheet, key.second)
                                       : key.first + "/" + std::to_string(key.second) + ".png");
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        std::fprintf(stderr, "trevolo: cannot load %s: %s\n", file.c_str(), IMG_GetError());
        return nullptr;
    }
    // An image without alpha (the felt, the menu's background) is drawn without blending,
    // which spares a software renderer a read of every pixel beneath it.
    const bool opaque = loaded->format->Amask == 0 && SDL_HasColorKey(loaded) == SDL_FALSE;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (surface)
        SDL_SetSurfaceBlendMode(surface, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (surface && canPremultiply_) {
        SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                             surface->pitch, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                             surface->pitch);
    }
    return surface;
}

std::vector<TextureCache::Level> TextureCache::upload(const Key& key, SDL_Surface* surface,
                                                      float screenDensity) {
    std::vector<Level> levels;
    if (!surface)
        return levels;
    const int nominal = nominalWidth(key, surface);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetSurfaceBlendMode(surface, &mode);
    if (mode != SDL_BLENDMODE_NONE)
        mode = canPremultiply_ ? premultiplied_ : SDL_BLENDMODE_BLEND;
    // Halved copies only as far down as the first use needs: a big window never makes them.
    std::vector<SDL_Surface*> chain{surface};
    for (;;) {
        SDL_Surface* last = chain.back();
        const float half = float(last->w) / float(nominal) / 2;
        if (half < kMinDensity || half < screenDensity || last->w < 16 || last->h < 16)
            break;
        SDL_Surface* halved = halveSurface(last);
        if (!halved)
            break;
        chain.push_back(halved);
    }
    for (SDL_Surface* s : chain) {
        Level level;
        level.texture = SDL_CreateTextureFromSurface(renderer_, s);
        if (level.texture) {
            level.width = s->w;
            level.height = s->h;
            level.density = float(s->w) / float(nominal);
            SDL_SetTextureScaleMode(level.texture, SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(level.texture, mode);
            levels.push_back(level);
        }
        SDL_FreeSurface(s);
    }
    return levels;
}

}  // namespace trevolo::sdl
