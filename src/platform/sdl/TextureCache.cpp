#include "platform/sdl/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/FileStore.h"
#include "platform/ResourceCatalog.h"

namespace trevolo::sdl {

namespace {
// Copies are never less dense than the nominal size.
constexpr float kMinDensity = 1.0f;
// Densities are rounded up to this step, so a slightly larger draw makes no new copy.
constexpr float kDensityStep = 0.25f;
constexpr float kDensitySlack = 1e-3f;
// Images of at least this many texture bytes are let go when not drawn for this long.
constexpr long kBigBytes = 1L << 20;
constexpr Uint64 kKeepUndrawnMs = 3000;

long bytesOf(const TextureCache::Level& level) {
    return 4L * level.width * level.height;
}

float uploadDensity(float screenDensity, float fileDensity) {
    const float stepped = std::ceil(screenDensity / kDensityStep - kDensitySlack) * kDensityStep;
    return std::min(fileDensity, std::max(kMinDensity, stepped));
}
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

void premultiplyInPlace(SDL_Surface* surface) {
    const SDL_PixelFormat& f = *surface->format;
    const Uint32 colour = f.Rmask | f.Gmask | f.Bmask;
    for (int y = 0; y < surface->h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const Uint32 p = row[x];
            const Uint32 a = (p & f.Amask) >> f.Ashift;
            if (a == 255)
                continue;
            Uint32 out = p & f.Amask;
            for (int shift = 0; shift < 32; shift += 8) {
                if (!((colour >> shift) & 0xFF))
                    continue;
                const Uint32 c = (p >> shift) & 0xFF;
                out |= ((c * a + 127) / 255) << shift;
            }
            row[x] = out;
        }
    }
}

SDL_Surface* shrinkSurface(SDL_Surface* source, int width, int height) {
    if (width * 2 == source->w && height * 2 == source->h)
        return halveSurface(source);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, source->format->format);
    if (!out)
        return nullptr;
    // For each new pixel along an axis: the old pixels it covers and how much of each.
    struct Tap {
        int from;
        float weight;
    };
    auto taps = [](int oldSize, int newSize) {
        std::vector<std::vector<Tap>> all(static_cast<std::size_t>(newSize));
        const double scale = double(oldSize) / double(newSize);
        for (int d = 0; d < newSize; ++d) {
            const double begin = d * scale, end = (d + 1) * scale;
            for (int o = int(begin); o < oldSize && o < end; ++o) {
                const double cover = std::min(end, o + 1.0) - std::max(begin, double(o));
                if (cover > 0)
                    all[std::size_t(d)].push_back({o, float(cover / scale)});
            }
        }
        return all;
    };
    const auto across = taps(source->w, width);
    const auto down = taps(source->h, height);
    // Row by row: the old rows a new row covers, summed into one row of floats, then
    // across; a big image never needs more than one row of floats.
    std::vector<float> sum(std::size_t(source->w) * 4);
    for (int y = 0; y < height; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        for (const Tap& t : down[std::size_t(y)]) {
            const auto* in = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(source->pixels) + t.from * source->pitch);
            for (int x = 0; x < source->w; ++x) {
                for (int c = 0; c < 4; ++c)
                    sum[std::size_t(x) * 4 + std::size_t(c)] +=
                        float((in[x] >> (8 * c)) & 0xFF) * t.weight;
            }
        }
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < width; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (const Tap& t : across[std::size_t(x)]) {
                for (int c = 0; c < 4; ++c)
                    acc[c] += sum[std::size_t(t.from) * 4 + std::size_t(c)] * t.weight;
            }
            Uint32 result = 0;
            for (int c = 0; c < 4; ++c)
                result |= Uint32(std::clamp(std::lround(acc[c]), 0L, 255L)) << (8 * c);
            row[x] = result;
        }
    }
    return out;
}

TextureCache::TextureCache(SDL_Renderer* renderer, std::string assetFolder, ResourceCatalog catalog)
    : renderer_(renderer),
      folder_(std::move(assetFolder)),
      catalog_(std::move(catalog)),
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
    for (const SheetInfo& sheet : catalog_.sheets) {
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
    for (auto& [key, entry] : entries_) {
        for (Level& level : entry.levels)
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

SDL_Surface* TextureCache::takeDecoded(const Key& key) {
    for (;;) {
        std::unique_lock<std::mutex> guard(lock_);
        if (auto done = decoded_.find(key); done != decoded_.end()) {
            SDL_Surface* surface = done->second;
            decoded_.erase(done);
            return surface;
        }
        if (claimed_.insert(key).second)
            break;
        // The worker is decoding this very image: it will be done soon.
        guard.unlock();
        SDL_Delay(1);
    }
    return decode(key);
}

const TextureCache::Level* TextureCache::get(const std::string& sheetPath, int index,
                                             float screenDensity) {
    const Key key{sheetPath, index};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        it = entries_.emplace(key, Entry{}).first;
        SDL_Surface* surface = takeDecoded(key);
        if (surface) {
            it->second.fileDensity = float(surface->w) / float(nominalWidth(key, surface));
            upload(it->second, surface, uploadDensity(screenDensity, it->second.fileDensity));
        }
    }
    Entry& entry = it->second;
    entry.lastDrawnMs = SDL_GetTicks64();
    if (entry.levels.empty())
        return nullptr;
    auto pick = [&]() -> const Level* {
        for (const Level& level : entry.levels) {
            if (level.density >= screenDensity - kDensitySlack)
                return &level;
        }
        return &entry.levels.back();
    };
    const Level* best = pick();
    const float wanted = uploadDensity(screenDensity, entry.fileDensity);
    const bool tooCoarse = best->density < wanted - kDensitySlack;
    // Drawn at less than half its density, linear filtering would turn it jagged.
    const bool tooFine = best->density > 2 * std::max(screenDensity, kMinDensity) + kDensitySlack;
    if (tooCoarse || tooFine) {
        if (SDL_Surface* surface = decode(key)) {
            upload(entry, surface, wanted);
            best = pick();
        }
    }
    return best;
}

void TextureCache::endFrameAt(Uint64 now) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        long bytes = 0;
        for (const Level& level : it->second.levels)
            bytes += bytesOf(level);
        if (bytes >= kBigBytes && now > it->second.lastDrawnMs + kKeepUndrawnMs) {
            for (Level& level : it->second.levels)
                SDL_DestroyTexture(level.texture);
            {
                // Loaded again on its return, by whoever needs it first.
                std::lock_guard<std::mutex> guard(lock_);
                claimed_.erase(it->first);
            }
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

long TextureCache::bytesHeld() const {
    long bytes = 0;
    for (const auto& [key, entry] : entries_) {
        for (const Level& level : entry.levels)
            bytes += bytesOf(level);
    }
    return bytes;
}

int TextureCache::nominalWidth(const Key& key, const SDL_Surface* surface) const {
    const SheetInfo* sheet = catalog_.findSheet(key.first);
    return sheet && sheet->width > 0 ? sheet->width : surface->w;
}

SDL_Surface* TextureCache::decode(const Key& key) const {
    const SheetInfo* sheet = catalog_.findSheet(key.first);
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
    SDL_Surface* surface = loaded;
    // Four bytes with alpha (what the PNGs decode to) are kept in their own order, so a big
    // image is never held twice; anything else becomes ARGB.
    if (opaque || loaded->format->BytesPerPixel != 4) {
        surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        if (!surface)
            return nullptr;
    }
    SDL_SetSurfaceBlendMode(surface, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (!opaque && canPremultiply_)
        premultiplyInPlace(surface);
    return surface;
}

void TextureCache::upload(Entry& entry, SDL_Surface* surface, float density) {
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetSurfaceBlendMode(surface, &mode);
    if (mode != SDL_BLENDMODE_NONE)
        mode = canPremultiply_ ? premultiplied_ : SDL_BLENDMODE_BLEND;
    const float nominalW = float(surface->w) / entry.fileDensity;
    const float nominalH = float(surface->h) / entry.fileDensity;
    const int w = std::clamp(int(std::lround(nominalW * density)), 1, surface->w);
    const int h = std::clamp(int(std::lround(nominalH * density)), 1, surface->h);
    SDL_Surface* sized = surface;
    if (w != surface->w || h != surface->h) {
        if (SDL_Surface* shrunk = shrinkSurface(surface, w, h)) {
            SDL_FreeSurface(surface);
            sized = shrunk;
        }
    }
    Level level;
    level.texture = SDL_CreateTextureFromSurface(renderer_, sized);
    if (level.texture) {
        level.width = sized->w;
        level.height = sized->h;
        level.density = float(sized->w) / nominalW;
        SDL_SetTextureScaleMode(level.texture, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(level.texture, mode);
        auto at = std::find_if(entry.levels.begin(), entry.levels.end(),
                               [&](const Level& l) { return l.density > level.density; });
        entry.levels.insert(at, level);
    }
    SDL_FreeSurface(sized);
}

}  // namespace trevolo::sdl
