#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Node.h"

namespace trevolo::sdl {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// A rectangle in an object's own frame (scene units, y up) and the texture part it shows.
struct Quad {
    float left, bottom, right, top;
    float u0, v0, u1, v1;  // v0 at the top edge, as textures are stored
};

constexpr SDL_Color kOpaque{255, 255, 255, 255};
// Labels get a soft shadow so they read on felt and on cards alike.
constexpr SDL_Color kShadow{0, 0, 0, 150};
constexpr float kShadowOffset = 0.07f;  // of the cap height

void drawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const Engine& engine, Vec3 origin,
              float degrees, const Quad& q, SDL_Color tint = kOpaque) {
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    auto corner = [&](float x, float y, float u, float v) {
        const Vec2 world{origin.x + x * c - y * s, origin.y + x * s + y * c};
        const Vec2 p = engine.worldToScreen(world);
        return SDL_Vertex{{p.x, p.y}, tint, {u, v}};
    };
    const SDL_Vertex vertices[4] = {
        corner(q.left, q.bottom, q.u0, q.v1),
        corner(q.right, q.bottom, q.u1, q.v1),
        corner(q.right, q.top, q.u1, q.v0),
        corner(q.left, q.top, q.u0, q.v0),
    };
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, vertices, 4, indices, 6);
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
    q.u0 = image.rect.x * tex.density / float(tex.width);
    q.u1 = (image.rect.x + image.rect.w) * tex.density / float(tex.width);
    q.v0 = 1.0f - (image.rect.y + image.rect.h) * tex.density / float(tex.height);
    q.v1 = 1.0f - image.rect.y * tex.density / float(tex.height);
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
    q.u0 = 0, q.v0 = 0, q.u1 = 1, q.v1 = 1;
    const float offset = kShadowOffset * label.size;
    const Vec3 shadowAt{d.position.x + offset, d.position.y - offset, d.position.z};
    drawQuad(renderer_, text->texture, engine, shadowAt, d.rotation, q, kShadow);
    drawQuad(renderer_, text->texture, engine, d.position, d.rotation, q);
}

}  // namespace trevolo::sdl
