#pragma once
#include <cmath>
#include <utility>

#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Node.h"

namespace trevolo {

// Where a drawn sprite lies on the screen, in world units.
struct Box {
    float left, bottom, right, top;
};

inline bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// A sprite's image in world units; quarter turns swap its sides.
inline Box imageBox(const Drawable& d) {
    const Image& image = d.node->sprite()->image;
    float w = std::abs(image.width() / kPixelsPerUnit * d.scale.x);
    float h = std::abs(image.height() / kPixelsPerUnit * d.scale.y);
    if (std::fmod(std::abs(d.rotation) + 45.0f, 180.0f) > 90.0f)
        std::swap(w, h);
    return {d.position.x - w / 2, d.position.y - h / 2, d.position.x + w / 2, d.position.y + h / 2};
}

}  // namespace trevolo
