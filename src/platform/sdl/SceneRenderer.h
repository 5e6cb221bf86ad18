#pragma once
#include <SDL.h>

#include "platform/Engine.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"

namespace trevolo::sdl {

// Draws the engine's visible objects back to front: images at 100 pixels per scene unit of
// their nominal size, through the camera, with rotation, scale and pivot; labels as text.
class SceneRenderer {
  public:
    SceneRenderer(SDL_Renderer* renderer, TextureCache& textures, TextCache& texts);
    void draw(const Engine& engine);

  private:
    void drawSprite(const Engine& engine, const Drawable& d);
    void drawLabel(const Engine& engine, const Drawable& d);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    TextCache& texts_;
};

}  // namespace trevolo::sdl
