#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Node.h"

namespace trevolo::sdl {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// A rectangle in an object's own frame (scene units, y up) and the texture pixels it shows.
// A rectangle whose right is left of its left (or top below its bottom) shows them mirrored.
struct Quad {
    float left, bottom, right, top;
    SDL_Rect source;  // texture pixels, y down as textures are stored
};

constexpr SDL_Color kOpaque{255, 255, 255, 255};
// Labels get a soft shadow so they read on felt and on cards alike.
constexpr SDL_Color kShadow{0, 0, 0, 150};
constexpr float kShadowOffset = 0.07f;  // of the cap height

// Every quad is an axis-aligned rectangle turned about a point, which a rotated copy
// expresses on every renderer; the software one has no safe geometry path.
void drawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const Engine& engine, Vec3 origin,
              float degrees, const Quad& q, SDL_Color tint = kOpaque) {
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    const float cx = (q.left + q.right) / 2, cy = (q.bottom + q.top) / 2;
    const Vec2 centre =
        engine.worldToScreen({origin.x + cx * c - cy * s, origin.y + cx * s + cy * c});
    const float pixelsPerUnit = engine.worldToScreen({0, 0}).y - engine.worldToScreen({0, 1}).y;
    const float w = std::abs(q.right - q.left) * pixelsPerUnit;
    const float h = std::abs(q.top - q.bottom) * pixelsPerUnit;
    const SDL_FRect target{centre.x - w / 2, centre.y - h / 2, w, h};
    int flip = SDL_FLIP_NONE;
    if (q.right < q.left)
        flip |= SDL_FLIP_HORIZONTAL;
    if (q.top < q.bottom)
        flip |= SDL_FLIP_VERTICAL;
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    if (tinted) {
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
    }
    // Scene rotations turn counter-clockwise with y up; the screen's turn clockwise, y down.
    SDL_RenderCopyExF(renderer, texture, &q.source, &target, -double(degrees), nullptr,
                      SDL_RendererFlip(flip));
    if (tinted) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
}
}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, TextureCache& textures, TextCache& texts)
    : renderer_(renderer), textures_(textures), texts_(texts) {}

void SceneRenderer::draw(const Engine& engine) {
    // Beyond the table, the colour of the felt's edge.
    SDL_SetRenderDrawColor(renderer_, 16, 57, 33, 255);
    SDL_RenderClear(renderer_);
    for (const Drawable& d : engine.drawables()) {
        if (d.isText)
            drawLabel(engine, d);
        else
            drawSprite(engine, d);
    }
    textures_.endFrame();
}

void SceneRenderer::drawSprite(const Engine& engine, const Drawable& d) {
    const Sprite& sprite = *d.node->sprite();
    const Image& image = sprite.image;
    const float w = image.rect.w / kPixelsPerUnit * d.scale.x;
    const float h = image.rect.h / kPixelsPerUnit * d.scale.y;
    // Screen pixels per nominal pixel of the image, along its larger stretch.
    const float pixelsPerUnit = engine.worldToScreen({0, 0}).y - engine.worldToScreen({0, 1}).y;
    const float screenDensity =
        pixelsPerUnit / kPixelsPerUnit * std::max(std::abs(d.scale.x), std::abs(d.scale.y));
    const TextureCache::Level* level = textures_.get(image.texture, image.index, screenDensity);
    if (!level || level->width == 0 || level->height == 0)
        return;
    const TextureCache::Level& tex = *level;
    Quad q{};
    if (sprite.pivot == Pivot::LowerLeft) {
        q.left = 0, q.bottom = 0, q.right = w, q.top = h;
    } else {
        q.left = -w / 2, q.bottom = -h / 2, q.right = w / 2, q.top = h / 2;
    }
    // The image's rectangle is measured from the texture's lower-left corner.
    const int x0 = int(std::lround(image.rect.x * tex.density));
    const int x1 = int(std::lround((image.rect.x + image.rect.w) * tex.density));
    const int y0 = tex.height - int(std::lround((image.rect.y + image.rect.h) * tex.density));
    const int y1 = tex.height - int(std::lround(image.rect.y * tex.density));
    q.source = {x0, y0, x1 - x0, y1 - y0};
    drawQuad(renderer_, tex.texture, engine, d.position, d.rotation, q);
}

void SceneRenderer::drawLabel(const Engine& engine, const Drawable& d) {
    const TextLabel& label = *d.node->label();
    const float pixelsPerUnit = engine.worldToScreen({0, 0}).y - engine.worldToScreen({0, 1}).y;
    // The size is the cap height in scene units, whatever the object's scale.
    const TextCache::Text* text = texts_.get(label.text, label.size * pixelsPerUnit, label.color);
    if (!text || !text->texture)
        return;
    const float w = float(text->width) / pixelsPerUnit;
    const float h = float(text->height) / pixelsPerUnit;
    Quad q{};
    q.left = label.align == TextAlign::Left ? 0 : label.align == TextAlign::Center ? -w / 2 : -w;
    q.right = q.left + w;
    // Capitals are centred on the object's position.
    q.top = (float(text->ascent) - text->capHeight / 2) / pixelsPerUnit;
    q.bottom = q.top - h;
    q.source = {0, 0, text->width, text->height};
    const float offset = kShadowOffset * label.size;
    const Vec3 shadowAt{d.position.x + offset, d.position.y - offset, d.position.z};
    drawQuad(renderer_, text->texture, engine, shadowAt, d.rotation, q, kShadow);
    drawQuad(renderer_, text->texture, engine, d.position, d.rotation, q);
}

}  // namespace trevolo::sdl
