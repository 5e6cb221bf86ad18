#include "platform/sdl/TextCache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace trevolo::sdl {

namespace {
// DejaVu Sans capitals stand 0.729 of the font size.
constexpr float kCapToSize = 1.0f / 0.729f;
// Labels such as the stock count change often; old texts are dropped past this.
constexpr std::size_t kMaxTexts = 256;
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), fontFile_(fontFile.empty() ? TREVOLO_FONT_FILE : std::move(fontFile)) {}

TextCache::~TextCache() {
    clear();
    for (auto& [size, f] : fonts_) {
        if (f)
            TTF_CloseFont(f);
    }
}

void TextCache::clear() {
    for (auto& [key, text] : texts_) {
        if (text.texture)
            SDL_DestroyTexture(text.texture);
    }
    texts_.clear();
}

TTF_Font* TextCache::font(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end())
        return it->second;
    TTF_Font* f = TTF_OpenFont(fontFile_.c_str(), pixelSize);
    if (!f && !warned_) {
        warned_ = true;
        std::fprintf(stderr, "trevolo: cannot open font %s: %s\n", fontFile_.c_str(),
                     TTF_GetError());
    }
    fonts_[pixelSize] = f;
    return f;
}

const TextCache::Text* TextCache::get(const std::string& text, float capHeight, unsigned rgba) {
    const int size = std::max(4, int(std::lround(capHeight * kCapToSize)));
    const auto key = std::make_tuple(text, size, rgba);
    if (auto it = texts_.find(key); it != texts_.end())
        return &it->second;
    TTF_Font* f = font(size);
    if (!f)
        return nullptr;
    if (texts_.size() >= kMaxTexts)
        clear();
    const SDL_Color color{Uint8(rgba >> 24), Uint8(rgba >> 16), Uint8(rgba >> 8), Uint8(rgba)};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, text.c_str(), color);
    if (!surface)
        return nullptr;
    Text entry;
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    entry.ascent = TTF_FontAscent(f);
    entry.capHeight = float(size) / kCapToSize;
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
    return &texts_.emplace(key, entry).first->second;
}

}  // namespace trevolo::sdl
