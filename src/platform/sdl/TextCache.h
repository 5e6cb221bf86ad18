#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace trevolo::sdl {

// Rendered text labels, one texture per text, size and colour, rebuilt only on change.
class TextCache {
  public:
    struct Text {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int ascent = 0;       // pixels from the top to the baseline
        float capHeight = 0;  // pixels
    };

    explicit TextCache(SDL_Renderer* renderer, std::string fontFile = {});
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // capHeight in pixels; null when no font could be opened.
    const Text* get(const std::string& text, float capHeight, unsigned rgba);

  private:
    TTF_Font* font(int pixelSize);
    void clear();

    SDL_Renderer* renderer_;
    std::string fontFile_;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, unsigned>, Text> texts_;
    bool warned_ = false;
};

}  // namespace trevolo::sdl
